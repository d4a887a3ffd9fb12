// Merges of the shop's offers.
#include "core/Messaging.h"
#include "core/bus/MessageLog.h"
#include "data/player/RecordIndex.h"
#include "data/sync/RecordUpdaters.h"
#include "data/sync/UserDataReceiver.h"
#include "engine/base/Log.h"

namespace marlune {
namespace {

// Values of "_result" in the removal message: one removes the offers listed in the reply, the
// other empties the shop. Any other value removes nothing.
constexpr int kRemoveListed = 1;
constexpr int kRemoveAll = 9;

// The cached offers are found by an id made from position, goods type and kind, not by the
// server's "GoodsId". Merging and removing both compute it here, so they hit the same record.
int ShopIdOf(const ActionResult& entry) {
    return ShopOffer::GetShopId(entry.Get<int>("GoodsPosition"), entry.Get<int>("ClientGoodsType"),
                                entry.Get<int>("GoodsTypeId"));
}

bool IsPackage(const ActionResult& entry) {
    return entry.Get<int>("ClientGoodsType") == static_cast<int>(AllEnum::AssetsType::Package);
}

// Packages and single goods live in separate lists, so the ids are sorted by kind first and each
// list is searched just for its own.
void RemoveOffers(UserAllShopItemInfo& shop, const RecordList& entries) {
    std::vector<int> packages;
    std::vector<int> items;
    for (const ActionResult& entry : entries) {
        (IsPackage(entry) ? packages : items).push_back(ShopIdOf(entry));
    }
    RemoveRecords(shop.UserShopPackageInfoList, &ShopOffer::ShopId, packages);
    RemoveRecords(shop.UserShopItemInfoList, &ShopOffer::ShopId, items);
}

}  // namespace

bool UserDataManager::BindProcesser::MergeShopItem(RecordIndex<UserShopItemInfo, int>& items,
                                                   const ActionResult& entry) {
    const int shopId = ShopIdOf(entry);
    std::shared_ptr<UserShopItemInfo> item = items.Find(shopId);
    if (!item) {
        item = items.Add(shopId, std::make_shared<UserShopItemInfo>(shopId));
        // The index may refuse the record, and the entry is then dropped without being reported as
        // changed.
        if (!item) {
            return false;
        }
        // A new single item raises the shop's message flag. A new package does not, nor does a
        // change to an offer already held.
        owner->m_UserInfo->ShopMessage = true;
    }
    // A record just added goes through the same stamp test as an old one, and is filled by the
    // updater below.
    const bool isDue = IsDue(item->LastModifyTime, entry, "ShopMillisecond");
    if (isDue) {
        UpdateUserShopItemInfo(*item, entry);
    }
    return isDue;
}

bool UserDataManager::BindProcesser::MergeShopPackage(RecordIndex<UserShopPackageInfo, int>& packages,
                                                      const ActionResult& entry) {
    const int shopId = ShopIdOf(entry);
    std::shared_ptr<UserShopPackageInfo> package = packages.Find(shopId);
    if (!package) {
        package = packages.Add(shopId, std::make_shared<UserShopPackageInfo>(shopId));
        if (!package) {
            return false;
        }
    }
    const bool isDue = IsDue(package->LastModifyTime, entry, "ShopMillisecond");
    if (isDue) {
        UpdateUserShopPackageInfo(*package, entry);
    }
    return isDue;
}

// Returns the shop ids of the offers that were really updated. Both indexes are built once and
// serve all the entries of the reply.
std::vector<int> UserDataManager::BindProcesser::MergeOffers(const RecordList& entries) {
    UserAllShopItemInfo& shop = *owner->m_UserAllShopInfo;
    RecordIndex items(shop.UserShopItemInfoList, &ShopOffer::ShopId, kMostRecords, "shop items");
    RecordIndex packages(shop.UserShopPackageInfoList, &ShopOffer::ShopId, kMostRecords, "shop packages");
    IdList changed;
    for (const ActionResult& entry : entries) {
        if (IsPackage(entry) ? MergeShopPackage(packages, entry) : MergeShopItem(items, entry)) {
            changed.push_back(ShopIdOf(entry));
        }
    }
    return changed;
}

void UserDataManager::BindProcesser::ReceiveMessageUpdateUserShopInfo(const Message& msg) {
    LogMessageReceived(msg, "收到消息");
    if (const ActionResult* reply = AcceptedReply(msg)) {
        Console::Log("获取更新用户商品信息成功");
        owner->m_UserAllShopInfo->LastModifyTime = reply->Get<std::string>("UserShopMillisecond");
        const IdList changed = MergeOffers(reply->Get<RecordList>("Children_1"));
        // Saved after the merge, so the new stamp and the offers it covers are stored together.
        Stores().GetUserAllShopItemData().UpdateUserAllShopItemInfo(owner->m_UserAllShopInfo);
        // Sent even when nothing changed, with an empty list of ids.
        PostToClient(GameMessageDefine::Update_User_Shop_Info_Msg, Payload(changed));
    }
}

void UserDataManager::BindProcesser::ReceiveDeleteUserShopItemInfo(const Message& msg) {
    LogMessageReceived(msg);
    if (!msg.obj) {
        return;
    }
    UserAllShopItemInfo& shop = *owner->m_UserAllShopInfo;
    const int result = msg.Reply().Get<int>("_result");
    if (result == kRemoveListed) {
        RemoveOffers(shop, msg.Reply().Get<RecordList>("Children_1"));
    } else if (result == kRemoveAll) {
        // Clearing everything does not look at the entries of the reply.
        shop.UserShopItemInfoList.clear();
        shop.UserShopPackageInfoList.clear();
    } else {
        Console::Log("用户小鱼商品信息不删除");
        // Leaves before the save and the event below, since the shop is as it was.
        return;
    }
    Stores().GetUserAllShopItemData().UpdateUserAllShopItemInfo(owner->m_UserAllShopInfo);
    Stores().GetUserAllShopItemData().NoteOffersRemoved();
    PostToClient(GameMessageDefine::Delete_User_Shop_Item_Info_Msg);
}

}  // namespace marlune
