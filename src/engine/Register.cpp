#include "engine/Register.h"

namespace marlune {

void RegisterEngineComponents() {}

}  // namespace marlune
