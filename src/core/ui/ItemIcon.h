// The picture of an item in a reward, a shop entry or a mail's attachment.
#pragma once

#include <memory>

namespace marlune {

class Picture;
class SceneObject;

// Shows the picture in the cell's "Icon" or, for a fish's scales, inside the rarity frame "Rare" of that prop.
void ShowItemIcon(const SceneObject& cell, const std::shared_ptr<Picture>& picture, bool isScale, int propTypeId);

}  // namespace marlune
