/*
 * Makes the views and the one list item of the tank screens known to the component registry, each
 * under a text name. It runs as one plain list, with no conditions and no state of its own.
 */
#include "tankscreens/Register.h"

#include "tankscreens/battleslot/FishTankFishBattleView.h"
#include "tankscreens/book/FishTankFishIllustrationItem.h"
#include "tankscreens/book/FishTankFishIllustrationView.h"
#include "tankscreens/fodder/FishTankFeedingView.h"
#include "tankscreens/hud/FishTankView.h"
#include "tankscreens/levelup/FishTankFishLevelUpView.h"
#include "tankscreens/lineup/FishBattleView.h"
#include "tankscreens/move/FishTankMoveView.h"
#include "tankscreens/scales/FishTankScaleView.h"
#include "tankscreens/switch/FishTankSwitchView.h"

namespace marlune {

// The compiler does not check the text against the type, so a renamed class needs care: the text
// is the key of the registration. A new tank component needs its own line here and its header
// above.
void RegisterTankScreenComponents() {
    RegisterComponent<FishTankFishBattleView>("FishTankFishBattleView");
    RegisterComponent<FishTankFishIllustrationItem>("FishTankFishIllustrationItem");
    RegisterComponent<FishTankFishIllustrationView>("FishTankFishIllustrationView");
    RegisterComponent<FishTankFeedingView>("FishTankFeedingView");
    RegisterComponent<FishTankView>("FishTankView");
    RegisterComponent<FishTankFishLevelUpView>("FishTankFishLevelUpView");
    RegisterComponent<FishBattleView>("FishBattleView");
    RegisterComponent<FishTankMoveView>("FishTankMoveView");
    RegisterComponent<FishTankScaleView>("FishTankScaleView");
    RegisterComponent<FishTankSwitchView>("FishTankSwitchView");
}

}  // namespace marlune
