// Names the components of the login, the sea map's menus and the currencies for scenes and prefabs.
#pragma once

namespace marlune {

void RegisterMainSceneComponents();

}  // namespace marlune
