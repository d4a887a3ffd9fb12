#include "levelmeta/Register.h"

#include "levelmeta/guide/GameGuideManager.h"
#include "levelmeta/guide/GameGuideView.h"
#include "levelmeta/tankslots/TankSlotList.h"

namespace marlune {

void RegisterLevelMetaComponents() {
    RegisterComponent<GameGuideManager>("GameGuideManager");
    RegisterComponent<GameGuideView>("GameGuideView");
    RegisterComponent<TankSlotList>("TankSlotList");
}

}  // namespace marlune
