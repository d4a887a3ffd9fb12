/*
 * Turns a purchase record into what can be sold at this moment. The shop flag is tested before the
 * expansion flag, and a record with neither gives an empty offer. Nothing is cached, so the
 * creator and the popup's control, which both call this, can get different answers.
 */
#include "metascreens/purchase/CommonShopOffer.h"

#include "core/blackboard/BlackboardRecords.h"
#include "data/player/UserAllShopItemData.h"
#include "data/player/UserDataRoot.h"
#include "data/tables/ModelDataRoot.h"

namespace marlune {

CommonShopOffer FindOffer(const CommonShopRecord& record) {
    CommonShopOffer offer;
    if (record.CommonShop) {
        offer.item = UserDataRoot::Instance().GetUserAllShopItemData().GetUserShopItemInfo(record.ShopId);
    } else if (record.Expansion) {
        offer.table =
            ModelDataRoot::Instance().GetFishTankExpansionData().GetFishTankExpansionBaseInfo(record.FishTankId);
        // A table without the step still goes into the offer, but IsThere() is then false.
        if (const auto* step =
                offer.table ? offer.table->GetExpansion(record.ExpansionType, record.ExpansionNumber) : nullptr) {
            offer.step = *step;
        }
    }
    return offer;
}

}  // namespace marlune
