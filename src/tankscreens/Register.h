#pragma once

namespace marlune {

void RegisterTankScreenComponents();

}  // namespace marlune
