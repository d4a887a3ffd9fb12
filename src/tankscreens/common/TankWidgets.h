// Small things that several tank screens show in the same way.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/IViewBase.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class Button;
class Picture;

inline constexpr int kFodderPropId = 21;

// A fish's own scales, and the universal scales of a rarity.
int FishScalePropId(int fishId);
int UniversalScalePropId(int rarity);

std::shared_ptr<Picture> FishIcon(int fishId);
std::shared_ptr<Picture> PropIcon(int propTypeId);
std::shared_ptr<Picture> ScaleFrame(int rarity);

// Leaves the button with only this action and the click sound. The action ends with its owner.
void SetClickAction(Button& button, const Tracked* owner, Action action);
// Gives the image at the path a picture, and shows it.
void ShowPicture(const SceneObject& parent, std::string_view path, std::shared_ptr<Picture> picture);
// Of the marks named "1" to "4", shows only that of the rarity. False when there is none for it.
bool ShowRarity(const SceneObject& marks, int rarity);
// Shows the child "Start" of a screen while no fish call runs, and else its child "Calling" with the time left.
void ShowCallTime(const SceneObject& screen, int second);

// Replaces all of a grid's children but the first, the hidden template, by copies of it named "0", "1" and so on.
std::vector<Ref<SceneObject>> RefillFromTemplate(SceneObject& grid, int count);

std::string GreenText(const std::string& text);
// "<owned> / <needed>", the first number green when it is enough and red when it is not.
std::string OwnedOfNeeded(int owned, int needed, bool isEnough);

}  // namespace marlune
