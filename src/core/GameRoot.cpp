/*
 * Instantiates the root prefab, renames the copy and exempts it from scene switches.
 */
#include "core/GameRoot.h"

#include "engine/scene/Prefab.h"

namespace marlune {

SceneObject& CreateGameRoot() {
    SceneObject& root = Prefab::Require("Prefabs/GameRoot")->Instantiate();
    root.SetName("GameRoot");
    root.SurviveSceneSwitch();
    return root;
}

}  // namespace marlune
