#include "app/Game.h"
#include "fishworld/Register.h"

namespace marlune {

void WireFloors() {
    RegisterFishWorldComponents();
}

}  // namespace marlune
