/*
 * Runs the purchase popup from the offer to the request. Each enabling looks the blackboard's
 * offer up again and keeps the result, so the buttons work on that and not on the record. An item
 * purchase leaves the popup open until the server reports success, whereas an expansion request
 * closes it at once.
 */
#include "metascreens/purchase/CommonShopViewControl.h"

#include <fmt/format.h>

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/log/QXDebug.h"
#include "core/resource/ImageResManager.h"
#include "data/player/UserAllShopItemData.h"
#include "metascreens/purchase/CommonShopOffer.h"
#include "metascreens/purchase/Purchase.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

// The count runs from 1 to this: a plus at 999 gives min(1000, 999), and a minus at 1 gives max(0,
// 1).
constexpr int kMostPerPurchase = 999;
constexpr int kExpansionPicture = 0;

}  // namespace

struct CommonShopViewControl::BindProcesser : Receiver<CommonShopViewControl> {
    HandlerTable Handlers() override {
        return {BIND_TO_MESSAGE(ProtocolMessageDefine::BS_BuyShopItem, ReceiveMeaaageBuyShopItem)};
    }

    void ReceiveMeaaageBuyShopItem(const Message& msg) {
        // Closes only on success, so after a refusal the player can change the count and try
        // again.
        if (ToastPurchaseResult(msg)) {
            owner->CancelClick();
        }
    }
};

void CommonShopViewControl::onViewControlAwake() {
    View().ButtonAddAction("Ok", [this] { OkClick(); });
    View().ButtonAddAction("Cancel", [this] { CancelClick(); });
    View().EventTriggerAddAction("Right", [this] { RightClick(); });
    View().EventTriggerAddAction("Left", [this] { LeftClick(); });
}

void CommonShopViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    const CommonShopRecord& record = PlayerprefsMg::Require(PlayerprefsStr::COMMON_SHOP_INFO);
    commonShop = record.CommonShop;
    fishTankId = record.FishTankId;
    // The creator opens the popup only on an offer that is there. One that has gone since leaves the buy button idle.
    CommonShopOffer offer = FindOffer(record);
    userShopItemInfo = std::move(offer.item);
    fishTankExpansionBaseInfo = std::move(offer.table);
    // A copy of the table's step, so BuyExpansion sends the very numbers that ShowExpansion
    // showed.
    expansionInfo = offer.step;
    // With neither, SetInfo is not called and the labels keep what they had.
    if (userShopItemInfo) {
        ShowItem(record);
    } else if (expansionInfo) {
        ShowExpansion(record);
    }
}

void CommonShopViewControl::ShowItem(const CommonShopRecord& record) {
    std::shared_ptr<Picture> icon;
    // Fills in the icon and also tells whether the view shows the mask on it.
    const bool isScale = userShopItemInfo->GetSprite(icon);
    View().SetInfo({
        .title = record.Title,
        .name = userShopItemInfo->Name,
        .introduction = userShopItemInfo->Introduction,
        .icon = icon,
        .price = userShopItemInfo->Price,
        .type = userShopItemInfo->Type,
        .expansion = record.Expansion,
        .isScale = isScale,
    });
}

void CommonShopViewControl::ShowExpansion(const CommonShopRecord& record) {
    View().SetInfo({
        .title = record.Title,
        .name = "次元口袋",
        .introduction = "可以增加容纳小鱼或配饰的数量",
        .icon = ImageResManager::Instance().GetImage(ImageResType::IRT_FTS_Shop, kExpansionPicture),
        .price = static_cast<float>(expansionInfo->AssetsNumber),
        .type = expansionInfo->GameCurrencyType,
        .expansion = true,
    });
}

void CommonShopViewControl::RightClick() {
    View().SetNum(std::min(View().GetNum() + 1, kMostPerPurchase));
}

void CommonShopViewControl::LeftClick() {
    View().SetNum(std::max(View().GetNum() - 1, 1));
}

void CommonShopViewControl::OkClick() {
    if (commonShop && userShopItemInfo) {
        QXDebug::Log(fmt::format("购买商品：{}", userShopItemInfo->SoleId));
        // Every item is counted under this one name.
        SendAnalyticsEvent("Levelup_fishfood_Bought");
        // The count is read only now, from the view, which is its sole keeper.
        SendPurchase(*userShopItemInfo, View().GetNum());
    } else if (expansionInfo) {
        BuyExpansion();
    }
}

void CommonShopViewControl::CancelClick() {
    // The Cancel button, a bought item and a sent expansion request all come through here, so each
    // of them sends this event.
    SendAnalyticsEvent("Levelup_fishfood_Cancel");
    PostToClient(GameMessageDefine::Close_Common_Shop_Msg);
}

// The screen that offered the expansion shows the reply.
void CommonShopViewControl::BuyExpansion() {
    SendAnalyticsEvent(fmt::format("Fishtankspaces{}_Expend", fishTankId));
    // An expansion has no count: one request buys one step, at the price that was shown.
    const ActionParam request{
        {"TargetFishbowlId", fishTankId},
        {"Type", expansionInfo->AssetsType},
        {"MoneyType", expansionInfo->GameCurrencyType},
        {"Price", expansionInfo->AssetsNumber},
        {"CapacityExp", 1},
    };
    SendToBranchServer(ProtocolMessageDefine::BS_ExpansionFishTank, request, Waiting::Shown);
    CancelClick();
}

}  // namespace marlune
