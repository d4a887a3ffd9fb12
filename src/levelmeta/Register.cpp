#include "levelmeta/Register.h"

#include "levelmeta/guide/GameGuideManager.h"
#include "levelmeta/guide/GameGuideView.h"
#include "levelmeta/tankslots/TankSlotList.h"
#include "levelmeta/map/LevelItem.h"
#include "levelmeta/map/SceneLevelManager.h"

namespace marlune {

void RegisterLevelMetaComponents() {
    RegisterComponent<SceneLevelManager>("SceneLevelManager");
    RegisterComponent<LevelItem>("LevelItem");
    RegisterComponent<GameGuideManager>("GameGuideManager");
    RegisterComponent<GameGuideView>("GameGuideView");
    RegisterComponent<TankSlotList>("TankSlotList");
}

}  // namespace marlune
