/*
 * Builds the cell for one reward by cloning the grid's template and filling in picture, name,
 * rarity and number. The kind of item decides which table its id is looked up in. Fish scales are
 * a special case throughout: they are props, but take their name from the fish they belong to.
 */
#include "social/summon/SummonRewardItem.h"

#include "data/player/PlayerLookup.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {
namespace {

using AllEnum::AssetsType;

// The remainder of a scale's prop id by kFishScaleBase is the id of its fish.
std::shared_ptr<const FishBaseInfo> FishOfScale(int propTypeId) {
    return lookup::FishKind(propTypeId % kFishScaleBase);
}

// An accessory that is not in the table, or a kind not listed, gets an empty name. Fish and prop
// ids have to exist in their tables.
std::string NameOf(const ShowItemInfo& item) {
    const int id = item.ImageId;
    switch (item.AssetsType) {
        case AssetsType::Energy:
            return "体力";
        case AssetsType::Gold:
            return "金币";
        case AssetsType::Crystal:
            return "水晶";
        case AssetsType::Fish:
            return lookup::FishKind(id)->Name;
        case AssetsType::Accessory: {
            const auto kind = ModelDataRoot::Instance().GetAccessoryData().GetAccessoryBaseInfo(id);
            return kind ? kind->Name : "";
        }
        case AssetsType::Prop:
            return IsFishScale(id) ? FishOfScale(id)->Name : lookup::PropKind(id)->PropName;
        default:
            return "";
    }
}

void ShowIcon(const SceneObject& cell, const ShowItemInfo& item, SummonRewardPlace place) {
    std::shared_ptr<Picture> icon;
    // The call both fills in the icon and tells whether it belongs in the scale's frame, so
    // exactly one of the two children is shown.
    const bool isScale = item.GetItemSprite(icon);
    cell.Child("Scale").SetActive(isScale);
    cell.Child("Icon").SetActive(!isScale);
    cell.Require<Image>(isScale ? "Scale/Normal/Icon" : "Icon").picture = icon;
    if (isScale) {
        // The preview frames a scale by the prop's own rarity, the result by the rarity of its
        // fish.
        const int rarity = place == SummonRewardPlace::Preview ? lookup::PropKind(item.ImageId)->ScaleRare
                                                               : FishOfScale(item.ImageId)->RareRatioLevel;
        cell.Require<Image>("Scale").picture = ScaleFrame(rarity);
    }
}

}  // namespace

void AddSummonRewardItem(SceneObject& grid, const RewardInfo& reward, SummonRewardPlace place) {
    const ShowItemInfo& item = reward.ShowItemInfo;
    SceneObject& cell = grid.ChildAt(0).Clone(grid);
    ShowIcon(cell, item, place);
    const bool isFish = item.AssetsType == AssetsType::Fish;
    // Only a fish has a rarity of its own here, and everything else passes 0. The frame below goes
    // by the reward's tier instead.
    ShowRarity(cell.Child("Rare"), isFish ? lookup::FishKind(item.ImageId)->RareRatioLevel : 0);
    ShowRarity(cell.Child("Frame"), reward.rare);
    cell.Require<Text>("Name").SetText(NameOf(item));
    cell.Require<Text>("Num").SetNumber(item.Number);
    cell.Child("Num").SetActive(place == SummonRewardPlace::Result);
    // The template is hidden and so is its clone, which is shown once it is complete.
    cell.SetActive(true);
}

}  // namespace marlune
