// Makes the core's components known to scenes and prefabs.
#pragma once

namespace marlune {

void RegisterCoreComponents();

}  // namespace marlune
