// Opens and closes the accessories screen.
#pragma once

#include "core/ui/ViewBaseCreator.h"

namespace marlune {

// Hands the base creator an open message, a close message, the screen's folder and view name, and
// a label for each direction; the work of opening and closing is left to SingleScreenCreator.
class FishTankAccessoryViewCreator : public SingleScreenCreator {
public:
    FishTankAccessoryViewCreator()
        : SingleScreenCreator(GameMessageDefine::Open_FishTank_Accessory_View_Msg,
                              GameMessageDefine::Close_FishTank_Accessoty_View_Msg,
                              {ScreenFolder::kFishTankPopUp, UIViewName::UIVN_FISH_TANK_FishTankAccessoryView},
                              {.open = "显示鱼缸场景配饰视图", .close = "关闭鱼缸场景配饰视图"}) {}
};

}  // namespace marlune
