// The tree that lives as long as the game: the log, the UI camera and canvas, GameMain and the other managers.
#pragma once

namespace marlune {

class SceneObject;

// Builds it from "Prefabs/GameRoot". Call it once, after the components are registered and before the first scene.
SceneObject& CreateGameRoot();

}  // namespace marlune
