// Opens and closes the fodder popup.
#pragma once

#include "core/ui/ViewBaseCreator.h"

namespace marlune {

// Hands the base class the messages that open and close the popup, its screen folder and name, and
// a text for each of the two events, adding no behaviour itself.
class FishTankFeedingViewCreator : public SingleScreenCreator {
public:
    FishTankFeedingViewCreator()
        : SingleScreenCreator(GameMessageDefine::Open_FishTank_Fodder_View_Msg,
                              GameMessageDefine::Close_FishTank_Fodder_View_Msg,
                              {ScreenFolder::kFishTankPopUp, UIViewName::UIVN_FISH_TANK_FishTankFeedingView},
                              {.open = "显示鱼缸场景鱼饲料视图", .close = "关闭鱼缸场景鱼饲料视图"}) {}
};

}  // namespace marlune
