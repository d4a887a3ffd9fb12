#include "core/SharedPopups.h"

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserAllShopItemData.h"

namespace marlune {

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
    if (tank.CurrContainFish == tank.ContainMaxFish) {
        return;
    }
    // Counted from the top, since decoration levels raise the present and the highest capacity alike.
    const auto kind = lookup::TankKind(tank.FishTankID);
    const int stepsLeft = tank.ContainMaxFish - tank.CurrContainFish;
    const int step = kind->ContainMaxFish - kind->DefaultContainFish - stepsLeft + 1;
    PlayerprefsMg::Set(PlayerprefsStr::COMMON_SHOP_INFO, {.Expansion = true,
                                                          .FishTankId = tank.FishTankSoleID,
                                                          .ExpansionNumber = step,
                                                          .ExpansionType = AllEnum::AssetsType::Fish});
    PostToClient(GameMessageDefine::Open_Common_Shop_Msg);
}

}  // namespace marlune
