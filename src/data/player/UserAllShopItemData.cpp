/*
 * Keeps the shop's items and packages in one cached record, as two lists that are searched
 * separately by shop id. A shop id packs the assets type, the tab and the base id into one number,
 * and the constructors go both ways between the id and its parts. The offers also choose their own
 * pictures.
 */
#include "data/player/UserAllShopItemData.h"

#include "core/resource/ImageResManager.h"
#include "data/storage/RecordFields.h"
#include "data/tables/PropData.h"

namespace marlune {
namespace {

// Place values within a shop id. For example, 2'300'045 is assets type 2, tab 3 and base id 45.
constexpr int kTabPlace = 100'000;
constexpr int kAssetsPlace = 1'000'000;

}  // namespace

void ShopOffer::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, ShopId, SoleId, ShopType, AssetsType, Name, Introduction, ShopState, BaseId, Price, Discount,
                   Type, OverTime, SaleTime, Num, Fre, ShopTag, LastModifyTime, LockIntroduction);
}

void UserShopPackageInfo::ShopPackage::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, AssetsType, BaseId, Num);
}

// Lists the shared fields first, then the package's own. It hides the base's function and is not
// virtual, so a call through a ShopOffer would leave out ShopPackageList.
void UserShopPackageInfo::ListFields(FieldList& fields) {
    ShopOffer::ListFields(fields);
    MARLUNE_FIELDS(fields, ShopPackageList);
}

// Takes the id apart again, which gives back the original parts only if the tab was 0 to 9 and the
// base id below 100'000. The remaining fields keep their defaults.
ShopOffer::ShopOffer(int shopId)
    : ShopId(shopId),
      ShopType(static_cast<AllEnum::ShopType>(shopId % kAssetsPlace / kTabPlace)),
      AssetsType(static_cast<AllEnum::AssetsType>(shopId / kAssetsPlace)),
      BaseId(shopId % kTabPlace) {}

// Keeps the parts as given, whatever the id comes to. A base id of 123'456 with tab 1 and assets
// type 1 makes 1'223'456, which would be read back as tab 2 and base id 23'456.
ShopOffer::ShopOffer(AllEnum::ShopType shopType, AllEnum::AssetsType assetsType, int baseId)
    : ShopId(GetShopId(shopType, assetsType, baseId)), ShopType(shopType), AssetsType(assetsType), BaseId(baseId) {}

int ShopOffer::GetShopId(int shopType, int assetsType, int baseId) {
    // Summed wide, since the parts come from a server.
    return static_cast<int>(baseId + std::int64_t{shopType} * kTabPlace + std::int64_t{assetsType} * kAssetsPlace);
}

int ShopOffer::GetShopId(AllEnum::ShopType shopType, AllEnum::AssetsType assetsType, int baseId) {
    return GetShopId(static_cast<int>(shopType), static_cast<int>(assetsType), baseId);
}

// The result tells how to show the picture, not whether one was found: ordinary items answer false
// with the picture set.
bool UserShopItemInfo::GetSprite(std::shared_ptr<Picture>& picture) const {
    using enum ImageResType;
    ImageResManager& images = ImageResManager::Instance();
    if (AssetsType == AllEnum::AssetsType::Prop && IsFishScale(BaseId)) {
        // The remainder is the fish's own id, under which its icon is filed.
        picture = images.GetImage(IRT_FTS_FishIcon, BaseId % kFishScaleBase);
        return true;
    }
    constexpr std::pair<AllEnum::AssetsType, ImageResType> kFolders[] = {
        {AllEnum::AssetsType::Fish, IRT_FTS_FishIcon},
        {AllEnum::AssetsType::Accessory, IRT_FTS_AccessoryIcon},
        {AllEnum::AssetsType::Prop, IRT_MS_PropIcon},
        {AllEnum::AssetsType::Money, IRT_SS_Crystal}};
    // Cleared first, so that an assets type without a folder gives null and not the caller's
    // earlier picture.
    picture = nullptr;
    for (const auto& [assetsType, folder] : kFolders) {
        if (assetsType == AssetsType) {
            picture = images.GetImage(folder, BaseId);
        }
    }
    return false;
}

std::shared_ptr<Picture> UserShopPackageInfo::GetSprite() const {
    return ImageResManager::Instance().GetImage(ImageResType::IRT_SS_Sale, BaseId);
}

void UserAllShopItemInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, UserShopItemInfoList, UserShopPackageInfoList, LastModifyTime, LastLoadInfoTime);
}

std::shared_ptr<UserAllShopItemInfo> UserAllShopItemData::GetUserAllShopItemInfo() {
    return m_UserAllShopItemInfo.Get([this] { return ReadUserAllShopItemInfo(); });
}

std::shared_ptr<UserAllShopItemInfo> UserAllShopItemData::ReadUserAllShopItemInfo() const {
    return m_UserAllShopItemInfo.ReadStamped();
}

void UserAllShopItemData::SaveUserAllShopItemInfo() {
    m_UserAllShopItemInfo.SaveIfChanged("用户商品信息  ");
}

void UserAllShopItemData::UpdateUserAllShopItemInfo(std::shared_ptr<UserAllShopItemInfo> record) {
    m_UserAllShopItemInfo.Hold(std::move(record));
}

// Searches the items only. The id of a package has to go to GetUserShopPackageInfo.
std::shared_ptr<UserShopItemInfo> UserAllShopItemData::GetUserShopItemInfo(int shopId) const {
    return m_UserAllShopItemInfo.Find(&UserAllShopItemInfo::UserShopItemInfoList, &UserShopItemInfo::ShopId, shopId);
}

std::shared_ptr<UserShopPackageInfo> UserAllShopItemData::GetUserShopPackageInfo(int shopId) const {
    return m_UserAllShopItemInfo.Find(&UserAllShopItemInfo::UserShopPackageInfoList, &UserShopPackageInfo::ShopId,
                                      shopId);
}

}  // namespace marlune
