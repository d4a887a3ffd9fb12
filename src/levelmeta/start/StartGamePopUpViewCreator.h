// Opens and closes the level start popup.
#pragma once

#include "core/ui/ViewBaseCreator.h"

namespace marlune {

// Hands the base class a message that opens the popup, a message that closes it, and the folder
// and name of its screen.
class StartGamePopUpViewCreator : public SingleScreenCreator {
public:
    StartGamePopUpViewCreator()
        : SingleScreenCreator(GameMessageDefine::Open_Select_Level_View_Msg,
                              GameMessageDefine::Close_Select_Level_View_Msg,
                              {ScreenFolder::kCommon, UIViewName::UIVN_COMMON_StartGamePopUpViewPopUpView}) {}
};

}  // namespace marlune
