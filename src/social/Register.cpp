/*
 * Registers four social view types, each under a string equal to its class name; renaming a class
 * does not change its string, which has to be considered separately.
 */
#include "social/Register.h"

#include "social/accessories/FishTankAccessoryView.h"
#include "social/call/FishTankFishCallView.h"
#include "social/friends/FishTankFriendsView.h"
#include "social/summon/FishCrystalView.h"

namespace marlune {

void RegisterSocialComponents() {
    RegisterComponent<FishTankAccessoryView>("FishTankAccessoryView");
    RegisterComponent<FishTankFishCallView>("FishTankFishCallView");
    RegisterComponent<FishTankFriendsView>("FishTankFriendsView");
    RegisterComponent<FishCrystalView>("FishCrystalView");
}

}  // namespace marlune
