// Opens and closes the fish book.
#pragma once

#include "core/ui/ViewBaseCreator.h"

namespace marlune {

// Has no state or logic of its own: it only hands SingleScreenCreator the messages that open and
// close the screen, the folder and name of its view, and two texts.
class FishTankFishIllustrationViewCreator : public SingleScreenCreator {
public:
    FishTankFishIllustrationViewCreator()
        : SingleScreenCreator(GameMessageDefine::Open_FishTank_FishIll_View_Msg,
                              GameMessageDefine::Close_FishTank_FishIll_View_Msg,
                              {ScreenFolder::kFishTankPopUp, UIViewName::UIVN_FISH_TANK_FishTankFishIllustrationView},
                              {.open = "显示鱼缸场景鱼视图", .close = "关闭鱼缸场景鱼视图"}) {}
};

}  // namespace marlune
