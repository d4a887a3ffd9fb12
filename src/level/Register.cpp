/*
 * Registers the level's component types, each under a string that matches its class name. It is
 * one flat list behind a single function, which takes no arguments and hands nothing back, so a
 * caller has to run it before relying on these names.
 */
#include "level/Register.h"

#include "level/GameBgManager.h"
#include "level/GameCameraManager.h"
#include "level/GameSceneManager.h"
#include "level/cane/MagicCane.h"
#include "level/cane/MagicCaneAttackCtrl.h"
#include "level/cane/MagicCaneManager.h"
#include "level/choosefish/ChooseFishView.h"
#include "level/combo/ComboView.h"
#include "level/continueoffer/MovesOverView.h"
#include "level/fish/FishManager.h"
#include "level/health/FishHealthView.h"
#include "level/magictower/MagicTowerLevelView.h"
#include "level/props/GamePropManager.h"
#include "level/props/GamePropView.h"
#include "level/rules/GameWinCondition.h"
#include "level/skillbar/FishActiveSkillView.h"
#include "level/skillbar/FishSkillManager.h"
#include "level/topbar/GameInfoView.h"

namespace marlune {

void RegisterLevelComponents() {
    // The type and the string are two separate arguments, and the compiler does not compare them.
    // Renaming a class changes the first and leaves the second as it was, so the two have to be
    // kept in step by hand. A new level component that is to be found by name needs its own line
    // here.
    RegisterComponent<GameBgManager>("GameBgManager");
    RegisterComponent<GameCameraManager>("GameCameraManager");
    RegisterComponent<GameSceneManager>("GameSceneManager");
    RegisterComponent<MagicCane>("MagicCane");
    RegisterComponent<MagicCaneAttackCtrl>("MagicCaneAttackCtrl");
    RegisterComponent<MagicCaneManager>("MagicCaneManager");
    RegisterComponent<ChooseFishView>("ChooseFishView");
    RegisterComponent<ComboView>("ComboView");
    RegisterComponent<MovesOverView>("MovesOverView");
    RegisterComponent<FishManager>("FishManager");
    RegisterComponent<FishHealthView>("FishHealthView");
    RegisterComponent<MagicTowerLevelView>("MagicTowerLevelView");
    RegisterComponent<GamePropManager>("GamePropManager");
    RegisterComponent<GamePropView>("GamePropView");
    RegisterComponent<GameWinCondition>("GameWinCondition");
    RegisterComponent<FishActiveSkillView>("FishActiveSkillView");
    RegisterComponent<FishSkillManager>("FishSkillManager");
    RegisterComponent<GameInfoView>("GameInfoView");
}

}  // namespace marlune
