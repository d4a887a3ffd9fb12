/*
 * Shows one of a cell's two children, the plain icon or the rarity frame, and puts the picture
 * into the image that belongs to it.
 */
#include "core/ui/ItemIcon.h"

#include "core/resource/ImageResManager.h"
#include "data/player/PlayerLookup.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace marlune {

void ShowItemIcon(const SceneObject& cell, const std::shared_ptr<Picture>& picture, bool isScale, int propTypeId) {
    cell.Child("Rare").SetActive(isScale);
    cell.Child("Icon").SetActive(!isScale);
    if (isScale) {
        // The prop is looked up for scales alone, and must then exist; otherwise propTypeId is not
        // read.
        const int rarity = lookup::PropKind(propTypeId)->ScaleRare;
        cell.Require<Image>("Rare").picture =
            ImageResManager::Instance().GetImage(ImageResType::IRT_FTS_ScaleRare, rarity);
    }
    Image& image = cell.Require<Image>(isScale ? "Rare/Normal/Icon" : "Icon");
    image.picture = picture;
    // Without a picture it would be a white square.
    image.SetEnabled(picture != nullptr);
}

}  // namespace marlune
