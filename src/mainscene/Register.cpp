/*
 * Ties component classes to the string names by which scenes and prefabs refer to them. The
 * registrations share no state here and do not build on one another.
 */
#include "mainscene/Register.h"

#include "mainscene/login/LoginSceneManager.h"
#include "mainscene/login/LoginView.h"
#include "mainscene/menus/function/SceneFuncView.h"
#include "mainscene/menus/left/LeftMenuView.h"
#include "mainscene/menus/right/RightMenuView.h"
#include "mainscene/menus/top/TopMenuView.h"
#include "mainscene/profile/UserInfoView.h"
#include "mainscene/ranking/RankingListView.h"
#include "mainscene/rewards/ShowItemInfoView.h"
#include "mainscene/scene/MainSceneManager.h"
#include "mainscene/scene/MapEffects.h"
#include "mainscene/scene/Scenery.h"
#include "mainscene/settings/MacineConfigView.h"
#include "mainscene/wealth/WealthCounters.h"
#include "mainscene/wealth/add/AddWealthView.h"
#include "mainscene/wealth/bar/WealthView.h"

namespace marlune {

// Has to run before a scene or prefab that uses one of these names is loaded. The string is the
// name that data refers to, so renaming a class, even one spelled like MacineConfigView, must
// leave its string alone unless the data changes too.
void RegisterMainSceneComponents() {
    RegisterComponent<LoginSceneManager>("LoginSceneManager");
    RegisterComponent<LoginView>("LoginView");

    RegisterComponent<MainSceneManager>("MainSceneManager");
    // Some classes, such as PortalManager and CoinWealthView, have no include of their own name
    // above, so an include that looks unused may still be needed here.
    RegisterComponent<PortalManager>("PortalManager");
    RegisterComponent<BubbleManager>("BubbleManager");
    RegisterComponent<SceneryBed>("SceneryBed");
    RegisterComponent<SceneryHaze>("SceneryHaze");

    RegisterComponent<SceneFuncView>("SceneFuncView");
    RegisterComponent<TopMenuView>("TopMenuView");
    RegisterComponent<LeftMenuView>("LeftMenuView");
    RegisterComponent<RightMenuView>("RightMenuView");
    RegisterComponent<MacineConfigView>("MacineConfigView");
    RegisterComponent<UserInfoView>("UserInfoView");
    RegisterComponent<RankingListView>("RankingListView");

    RegisterComponent<WealthView>("WealthView");
    RegisterComponent<AddWealthView>("AddWealthView");
    RegisterComponent<CoinWealthView>("CoinWealthView");
    RegisterComponent<CrystalWealthView>("CrystalWealthView");
    RegisterComponent<EnergyWealthView>("EnergyWealthView");
    RegisterComponent<ShowItemInfoView>("ShowItemInfoView");
}

}  // namespace marlune
