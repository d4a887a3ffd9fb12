#include "levelmeta/Register.h"

#include "levelmeta/guide/GameGuideManager.h"
#include "levelmeta/guide/GameGuideView.h"

namespace marlune {

void RegisterLevelMetaComponents() {
    RegisterComponent<GameGuideManager>("GameGuideManager");
    RegisterComponent<GameGuideView>("GameGuideView");
}

}  // namespace marlune
