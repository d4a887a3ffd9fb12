// What a player could see and touch at this moment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace marlune::screen {

// The middle of a widget or collider on the virtual screen, whether or not it can be touched there.
std::optional<Vec2> CentreOf(const SceneObject& object);
// A point at which a touch would reach it.
std::optional<Vec2> PointOn(const SceneObject& object);
// What a touch at that point would land on, for error messages.
std::string DescribeTouchAt(Vec2 point);
// A point on each control that can be used now.
std::vector<Vec2> UsableControls();

// What a label, a text field or a 3D text reads.
std::optional<std::string> TextOf(const SceneObject& object);
// The active objects below a root, or all of them, indented and with their texts.
std::string Tree(Ref<SceneObject> root = nullptr);

}  // namespace marlune::screen
