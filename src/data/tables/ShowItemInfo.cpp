/*
 * Finds the picture for an item from its asset type and id. GetItemSprite first singles out fish
 * scales, which are props by type but borrow a fish's picture, and PictureOf then maps the type to
 * an image group and number. Energy, gold and crystal have one fixed picture each, so their id is
 * ignored.
 */
#include "data/tables/ShowItemInfo.h"

#include "core/resource/ImageResManager.h"
#include "data/storage/RecordFields.h"
#include "data/tables/PropData.h"

namespace marlune {
namespace {

constexpr int kEnergyPicture = 7;
constexpr int kGoldPicture = 3;
constexpr int kCrystalPicture = 6;
constexpr int kFishIdLimit = 1000;
// Infinite energy comes in several lengths, which share a picture.
constexpr int kFirstInfiniteEnergy = static_cast<int>(AllEnum::GamePropType::GPT_OT_InfiniteEnergy);
constexpr int kLastInfiniteEnergy = 95;

std::shared_ptr<Picture> PictureOf(AllEnum::AssetsType assetsType, int id) {
    using enum ImageResType;
    ImageResManager& images = ImageResManager::Instance();
    switch (assetsType) {
        case AllEnum::AssetsType::Energy:
            return images.GetImage(IRT_MS_CheckIn, kEnergyPicture);
        case AllEnum::AssetsType::Gold:
            return images.GetImage(IRT_MS_CheckIn, kGoldPicture);
        case AllEnum::AssetsType::Crystal:
            return images.GetImage(IRT_MS_CheckIn, kCrystalPicture);
        case AllEnum::AssetsType::Fish:
            return images.GetImage(IRT_FTS_FishIcon, id);
        case AllEnum::AssetsType::Accessory:
            return images.GetImage(IRT_FTS_AccessoryIcon, id);
        case AllEnum::AssetsType::Prop: {
            const bool isInfiniteEnergy = id >= kFirstInfiniteEnergy && id <= kLastInfiniteEnergy;
            // Both ends of the range count, so id 95 still gets the shared picture, while 96 is
            // looked up as itself.
            return images.GetImage(IRT_MS_PropIcon, isInfiniteEnergy ? kFirstInfiniteEnergy : id);
        }
        default:
            // A type without a case here gives null, which GetItemSprite passes on to its caller.
            return nullptr;
    }
}

}  // namespace

void ShowItemInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, AssetsType, ImageId, Number);
}

bool ShowItemInfo::GetItemSprite(std::shared_ptr<Picture>& picture) const {
    const bool isScale = AssetsType == AllEnum::AssetsType::Prop && IsFishScale(ImageId);
    // The last three digits of a scale's id are the fish: 2017 % 1000 gives 17.
    picture = isScale ? PictureOf(AllEnum::AssetsType::Fish, ImageId % kFishIdLimit) : PictureOf(AssetsType, ImageId);
    return isScale;
}

}  // namespace marlune
