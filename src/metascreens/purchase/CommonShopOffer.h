// What the blackboard's COMMON_SHOP_INFO offers: an item of the player's shop, or a step of a tank's expansion table.
// A writer names only what exists, but the shop can lose the item before the popup shows it: a server may take
// single offers away or empty the whole shop at any time.
#pragma once

#include <memory>
#include <optional>

#include "data/tables/FishTankExpansionData.h"

namespace marlune {

struct CommonShopRecord;
struct UserShopItemInfo;

struct CommonShopOffer {
    // Set when the record offers a shop item and the shop has it.
    std::shared_ptr<UserShopItemInfo> item;
    // Set when the record offers an expansion; the step only when the table has it.
    std::shared_ptr<const FishTankExpansionBaseInfo> table;
    std::optional<FishTankExpansionBaseInfo::Expansion> step;

    bool IsThere() const { return item || step; }
};

CommonShopOffer FindOffer(const CommonShopRecord& record);

// The toast for an offer that is not there.
inline constexpr const char* kOfferGone = "该商品暂时无法购买";

}  // namespace marlune
