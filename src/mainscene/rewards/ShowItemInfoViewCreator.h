// Opens and closes the reward popup.
#pragma once

#include "core/AssetsNameStrings.h"
#include "core/bus/GameMessageDefine.h"
#include "core/ui/ViewBaseCreator.h"

namespace marlune {

// Ties the popup to a pair of messages, so that other code, and the popup itself when its rewards
// are collected, can open or close it without holding the view.
class ShowItemInfoViewCreator : public SingleScreenCreator {
public:
    ShowItemInfoViewCreator()
        : SingleScreenCreator(GameMessageDefine::Open_Common_Show_Item_Info_Msg,
                              GameMessageDefine::Close_Common_Show_Item_Info_Msg,
                              {ScreenFolder::kCommon, UIViewName::UIVN_COMMON_ShowItemInfoView}) {}
};

}  // namespace marlune
