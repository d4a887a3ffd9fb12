#include "core/SharedPopups.h"

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserAllShopItemData.h"

namespace marlune {
namespace {

// The step is counted from the top, since decoration levels raise the present and the highest capacity alike.
// Counts are wide so that a damaged record cannot overflow them; such a record names no step, and nothing is offered.
void OfferExpansion(const UserFishTankInfo& tank, AllEnum::AssetsType type, std::int64_t steps,
                    std::int64_t stepsLeft) {
    if (stepsLeft <= 0 || stepsLeft > steps) {
        return;
    }
    PlayerprefsMg::Set(PlayerprefsStr::COMMON_SHOP_INFO, {.Expansion = true,
                                                          .FishTankId = tank.FishTankSoleID,
                                                          .ExpansionNumber = static_cast<int>(steps - stepsLeft + 1),
                                                          .ExpansionType = type});
    PostToClient(GameMessageDefine::Open_Common_Shop_Msg);
}

}  // namespace

void ShowRewardPopup(std::vector<ShowItemInfo> rewards) {
    PlayerprefsMg::Set(PlayerprefsStr::SHOW_ITEM_INFO, {.ShowItemInfoList = std::move(rewards)});
    PostToClient(GameMessageDefine::Open_Common_Show_Item_Info_Msg);
}

void OfferProp(int propTypeId) {
    const int shopId = UserShopItemInfo::GetShopId(AllEnum::ShopType::Normal, AllEnum::AssetsType::Prop, propTypeId);
    PlayerprefsMg::Set(PlayerprefsStr::COMMON_SHOP_INFO, {.CommonShop = true, .ShopId = shopId});
    PostToClient(GameMessageDefine::Open_Common_Shop_Msg);
}

void OfferFishCapacity(const UserFishTankInfo& tank) {
    const auto kind = lookup::TankKind(tank.FishTankID);
    OfferExpansion(tank, AllEnum::AssetsType::Fish, std::int64_t{kind->ContainMaxFish} - kind->DefaultContainFish,
                   std::int64_t{tank.ContainMaxFish} - tank.CurrContainFish);
}

void OfferAccessorySlot(const UserFishTankInfo& tank) {
    const auto kind = lookup::TankKind(tank.FishTankID);
    OfferExpansion(tank, AllEnum::AssetsType::Accessory, std::int64_t{kind->ContainMaxAcc} - kind->DefaultContainAcc,
                   std::int64_t{tank.ContainMaxAcc} - tank.CurrContainAcc);
}

}  // namespace marlune
