#include "social/Register.h"

#include "social/accessories/FishTankAccessoryView.h"
#include "social/summon/FishCrystalView.h"

namespace marlune {

void RegisterSocialComponents() {
    RegisterComponent<FishTankAccessoryView>("FishTankAccessoryView");
    RegisterComponent<FishCrystalView>("FishCrystalView");
}

}  // namespace marlune
