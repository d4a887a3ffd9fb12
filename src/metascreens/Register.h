#pragma once

namespace marlune {

// Names this folder's components for scenes and prefabs.
void RegisterMetaScreenComponents();

}  // namespace marlune
