// Small things that several tank screens show in the same way.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/Widgets.h"

namespace marlune {

class Picture;
class Text;

inline constexpr int kFodderPropId = 21;

// A fish's own scales, and the universal scales of a rarity.
int FishScalePropId(int fishId);
int UniversalScalePropId(int rarity);

std::shared_ptr<Picture> FishIcon(int fishId);
std::shared_ptr<Picture> PropIcon(int propTypeId);
std::shared_ptr<Picture> ScaleFrame(int rarity);

// Gives the image at the path a picture, and shows it.
void ShowPicture(const SceneObject& parent, std::string_view path, std::shared_ptr<Picture> picture);
// Of the marks named "1" to "4", shows only that of the rarity. False when there is none for it.
bool ShowRarity(const SceneObject& marks, int rarity);
// Lights a grid's cell, or puts it out. The index may be that of a cell which a rebuild has taken away.
void HighlightCell(const std::vector<Ref<SceneObject>>& cells, int index, bool isOn);
// Gives a button the pictures of another, which is kept hidden as a pattern.
void CopyButtonLook(const SceneObject& pattern, const SceneObject& button);

// Hours, minutes and seconds, without leading zeros.
std::string CallTimeText(int second);
// Shows "Start" while no fish call runs, and else "Calling" with the time left.
void ShowCallTime(SceneObject& start, SceneObject& calling, Text& timeLeft, int second);

std::string GreenText(const std::string& text);
// "<owned> / <needed>", the first number green when it is enough and red when it is not.
std::string OwnedOfNeeded(int owned, int needed, bool isEnough);

}  // namespace marlune
