// Names the network client's components for prefabs.
#pragma once

namespace marlune {

void RegisterNetComponents();

}  // namespace marlune
