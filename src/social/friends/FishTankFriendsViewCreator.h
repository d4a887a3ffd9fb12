// Opens and closes the friends screen.
#pragma once

#include "core/ui/ViewBaseCreator.h"

namespace marlune {

// Adds no behaviour of its own: the base class gets the opening message, the closing message that
// CloseButtonClick posts, and the view to load.
class FishTankFriendsViewCreator : public SingleScreenCreator {
public:
    FishTankFriendsViewCreator()
        : SingleScreenCreator(GameMessageDefine::Open_FishTank_Friends_System_Msg,
                              GameMessageDefine::Close_FishTank_Friends_System_Msg,
                              {ScreenFolder::kFishTankPopUp, UIViewName::UIVN_FISH_TANK_FishTankFriendView}) {}
};

}  // namespace marlune
