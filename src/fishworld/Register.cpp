#include "fishworld/Register.h"

#include "fishworld/behaviour/BGFishManager.h"
#include "fishworld/behaviour/BGMap.h"
#include "fishworld/behaviour/SmallFishManager.h"

namespace marlune {

void RegisterFishWorldComponents() {
    RegisterComponent<BGFishManager>("BGFishManager");
    RegisterComponent<BGMap>("BGMap");
    RegisterComponent<SmallFishManager>("SmallFishManager");
}

}  // namespace marlune
