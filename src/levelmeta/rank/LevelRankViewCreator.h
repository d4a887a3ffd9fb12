// Opens and closes the friends' strip together with the level start popup.
#pragma once

#include "core/ui/ViewBaseCreator.h"

namespace marlune {

class LevelRankViewCreator : public SingleScreenCreator {
public:
    LevelRankViewCreator()
        : SingleScreenCreator(GameMessageDefine::Open_Select_Level_View_Msg,
                              GameMessageDefine::Close_Select_Level_View_Msg,
                              {ScreenFolder::kCommon, UIViewName::UIVN_COMMON_LevelRankView}) {}
};

}  // namespace marlune
