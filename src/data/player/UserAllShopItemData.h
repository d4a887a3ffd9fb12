// The store of the shop's offers, which the server tailors to the player.
#pragma once

#include "data/player/CachedRecord.h"

namespace marlune {

class Picture;

// What an item and a package have in common.
struct ShopOffer {
    ShopOffer() = default;
    explicit ShopOffer(int shopId);
    ShopOffer(AllEnum::ShopType shopType, AllEnum::AssetsType assetsType, int baseId);

    int ShopId = 0;  // the assets type in the millions, the tab in the hundred thousands, the base id below
    int SoleId = 0;
    AllEnum::ShopType ShopType{};
    AllEnum::AssetsType AssetsType{};
    std::string Name;
    std::string Introduction;
    AllEnum::ShopState ShopState{};
    int BaseId = 0;
    float Price = 0;
    float Discount = 0;  // the price to pay
    AllEnum::GameCurrencyType Type{};
    std::int64_t OverTime = 0;
    std::string SaleTime;
    int Num = 0;
    int Fre = 0;  // purchases, as the server counts them
    AllEnum::ShopTag ShopTag{};
    std::string LastModifyTime;
    std::string LockIntroduction;

    static int GetShopId(int shopType, int assetsType, int baseId);
    static int GetShopId(AllEnum::ShopType shopType, AllEnum::AssetsType assetsType, int baseId);

    void ListFields(FieldList& fields);
};

struct UserShopItemInfo : ShopOffer {
    static constexpr std::string_view kTypeName = "UserShopItemInfo";

    using ShopOffer::ShopOffer;

    // Answers true for a fish's scales, which are shown as that fish.
    bool GetSprite(std::shared_ptr<Picture>& picture) const;
};

struct UserShopPackageInfo : ShopOffer {
    static constexpr std::string_view kTypeName = "UserShopPackageInfo";

    struct ShopPackage {
        static constexpr std::string_view kTypeName = "UserShopPackageInfo+ShopPackage";

        AllEnum::AssetsType AssetsType{};
        int BaseId = 0;
        int Num = 0;

        void ListFields(FieldList& fields);
    };

    using ShopOffer::ShopOffer;

    std::vector<ShopPackage> ShopPackageList;

    std::shared_ptr<Picture> GetSprite() const;
    void ListFields(FieldList& fields);
};

struct UserAllShopItemInfo {
    static constexpr std::string_view kTypeName = "UserAllShopItemInfo";

    SharedList<UserShopItemInfo> UserShopItemInfoList;
    SharedList<UserShopPackageInfo> UserShopPackageInfoList;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    void ListFields(FieldList& fields);
};

class UserAllShopItemData {
public:
    std::shared_ptr<UserAllShopItemInfo> GetUserAllShopItemInfo();
    std::shared_ptr<UserAllShopItemInfo> ReadUserAllShopItemInfo() const;
    void SaveUserAllShopItemInfo();
    void UpdateUserAllShopItemInfo(std::shared_ptr<UserAllShopItemInfo> record);

    std::shared_ptr<UserShopItemInfo> GetUserShopItemInfo(int shopId) const;
    std::shared_ptr<UserShopPackageInfo> GetUserShopPackageInfo(int shopId) const;

    // Removing offers leaves the stamp alone, so the store has to be told that its file is out of date.
    void NoteOffersRemoved() { m_UserAllShopItemInfo.MarkChanged(); }

private:
    CachedRecord<UserAllShopItemInfo> m_UserAllShopItemInfo;
};

}  // namespace marlune
