/*
 * Sends the purchase of a shop item and toasts the server's answer. The two are not tied together:
 * the reply arrives later as a message, and whoever receives it passes it to ToastPurchaseResult.
 */
#include "metascreens/purchase/Purchase.h"

#include <stdexcept>

#include "core/Messaging.h"
#include "core/overlays/ResultToasts.h"
#include "data/player/UserDataRoot.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

constexpr ResultToast kPurchaseResults[] = {
    {0, "购买失败"},
    {1, "购买成功"},
    {2, "购买失败，默认鱼缸鱼的容量已满"},
    {3, "购买失败，默认鱼缸配饰的容量已满"},
    {4, "购买失败，钻石不足"},
    {5, "购买失败，金币不足"},
    {6, "购买失败，已超过最大购买数量"},
    {7, "购买失败，未解锁该鱼缸"},
};

}  // namespace

std::shared_ptr<UserShopItemInfo> RequireShopItem(int shopId) {
    auto item = UserDataRoot::Instance().GetUserAllShopItemData().GetUserShopItemInfo(shopId);
    // Callers use the result unchecked, so null must not leave this function.
    if (!item) {
        throw std::out_of_range("the shop has no item " + std::to_string(shopId));
    }
    return item;
}

void SendPurchase(const UserShopItemInfo& item, int count) {
    // The server is told the item's SoleId, not the ShopId it was looked up by.
    SendToBranchServer(ProtocolMessageDefine::BS_BuyShopItem, {{"GoodsId", item.SoleId}, {"GoodsNumber", count}},
                       Waiting::Shown);
}

bool ToastPurchaseResult(const Message& msg) {
    return ToastResult(msg, kPurchaseResults);
}

}  // namespace marlune
