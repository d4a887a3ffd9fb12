#include "app/Game.h"

namespace marlune {

void WireFloors() {}

}  // namespace marlune
