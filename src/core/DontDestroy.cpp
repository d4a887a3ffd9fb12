/*
 * Climbs to the top of an object's tree and marks that root to survive scene switches.
 */
#include "core/DontDestroy.h"

#include "engine/scene/SceneObject.h"

namespace marlune {

void DontDestroy::Mark(SceneObject& object) {
    Ref<SceneObject> root = object;
    while (root->Parent()) {
        root = root->Parent();
    }
    root->SurviveSceneSwitch();
}

}  // namespace marlune
