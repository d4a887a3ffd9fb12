/*
 * Enters the component classes of the levelmeta folder in the component registry, each under a
 * string that matches its class name.
 */
#include "levelmeta/Register.h"

#include "levelmeta/guide/GameGuideManager.h"
#include "levelmeta/guide/GameGuideView.h"
#include "levelmeta/map/LevelItem.h"
#include "levelmeta/map/SceneLevelManager.h"
#include "levelmeta/picker/SettlementSwitchFishTankView.h"
#include "levelmeta/rank/LevelRankView.h"
#include "levelmeta/results/LevelFailInfoView.h"
#include "levelmeta/results/LevelVetoryInfoView.h"
#include "levelmeta/results/SettlementItem.h"
#include "levelmeta/start/StartGamePopUpView.h"
#include "levelmeta/tankslots/TankSlotList.h"

namespace marlune {

// The string is written apart from the class, and the compiler does not compare the two. Renaming
// a class therefore leaves its registered name as it was, and a new component has to be added here
// by hand to be found by name.
void RegisterLevelMetaComponents() {
    RegisterComponent<SceneLevelManager>("SceneLevelManager");
    RegisterComponent<LevelItem>("LevelItem");
    RegisterComponent<GameGuideManager>("GameGuideManager");
    RegisterComponent<GameGuideView>("GameGuideView");
    RegisterComponent<TankSlotList>("TankSlotList");
    RegisterComponent<SettlementSwitchFishTankView>("SettlementSwitchFishTankView");
    RegisterComponent<LevelRankView>("LevelRankView");
    RegisterComponent<LevelFailInfoView>("LevelFailInfoView");
    RegisterComponent<LevelVetoryInfoView>("LevelVetoryInfoView");
    RegisterComponent<SettlementItem>("SettlementItem");
    RegisterComponent<StartGamePopUpView>("StartGamePopUpView");
}

}  // namespace marlune
