// Buying an item of the player's shop list, as the purchase popup and the shop both do it.
#pragma once

#include <memory>

namespace marlune {

struct Message;
struct UserShopItemInfo;

// Throws when the shop has no such item.
std::shared_ptr<UserShopItemInfo> RequireShopItem(int shopId);
void SendPurchase(const UserShopItemInfo& item, int count);
// Shows the reply's result as a toast. True for a success.
bool ToastPurchaseResult(const Message& msg);

}  // namespace marlune
