// What screens of every kind do with their buttons, marks and grids.
#pragma once

#include <string_view>
#include <vector>

#include "core/ui/IViewBase.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class Button;

// Leaves the button with only this action and the click sound. The action ends with its owner.
void SetClickAction(Button& button, const Tracked* owner, Action action);
// A toggle's listener.
void PlayClickSoundWhenOn(bool isOn);

// Shows the child of that name, and hides the others.
void ShowOnlyNamed(const SceneObject& parent, std::string_view name);

// A grid's first child is its hidden template. This adds a shown copy of it at the end, named by the number.
SceneObject& AddFromTemplate(SceneObject& grid, int number);
// Replaces all of a grid's children but the template by copies of it named "0", "1" and so on. The count may be a
// server's, so an absurd one throws.
std::vector<Ref<SceneObject>> RefillFromTemplate(SceneObject& grid, int count);

}  // namespace marlune
