// UserDataManager's receiver: a handler for each message that carries player data, and the merges that the delta sync
// shares with the pushes. A merge finds or adds each entry's record through an index, updates those whose stamp has
// changed, and answers with what it changed. An entry that the tables know nothing of is logged and skipped, and so is
// one that a full list has no room for. Private to this folder.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <unordered_set>

#include "data/player/RecordIndex.h"
#include "data/sync/UserDataManager.h"
#include "net/ActionParam.h"

namespace marlune {

struct UserDataManager::BindProcesser : Receiver<UserDataManager> {
    HandlerTable Handlers() override;

private:
    using IdList = std::vector<int>;
    // Whether an entry that carries its record's own stamp is passed over or applied all the same.
    enum class Stamps { Compare, Ignore };

    static UserDataRoot& Stores() { return UserDataRoot::Instance(); }
    static bool IsDue(const std::string& cached, const ActionResult& entry, const char* stampKey,
                      Stamps stamps = Stamps::Compare);
    // The reply when there is one and its result is 1. A reply with another result logs the line.
    static const ActionResult* AcceptedReply(const Message& msg, const char* failureLine = nullptr);

    static IdList IdsOf(const RecordList& entries, const char* idKey);

    template <class Record>
    static std::shared_ptr<Record> AddIfMade(std::shared_ptr<Record> made, SharedList<Record>& list) {
        return made ? list.emplace_back(made) : nullptr;
    }

    // DeltaSync.cpp
    void Receive_Login_Success_Message(const Message& msg);
    void ReceiveMessageRegist(const Message& msg);
    void Receive_Update_All_User_Data_Message(const Message& msg);
    void MergeSyncReply(const ActionResult& reply);
    void MergeSyncedTanks(const ActionResult& reply);
    void MergeSyncedDiary(const ActionResult& reply);
    void MergeSyncedGuide(const ActionResult& reply);
    void StoreSyncedRecords(const ActionResult& reply);
    std::string ListStamps() const;

    // TankMerges.cpp
    void Receive_Update_User_One_Fish_Tank_Info_Message(const Message& msg);
    void Receive_Remove_User_One_Fish_Info_Message(const Message& msg);
    void Receive_Update_User_One_Accessory_Info_Message(const Message& msg);
    void Receive_Update_User_One_Fish_Info_Message(const Message& msg);
    void ReceiveMessageGameOneFishBattleInfoUpdate(const Message& msg);
    void ReceiveMessageGameOneFishCallInfoUpdate(const Message& msg);
    // Null for a tank that the reply has named before: each is merged once.
    std::shared_ptr<UserFishTankInfo> TankFor(const ActionResult& entry, std::unordered_set<int>& merged);
    IdList MergeFish(UserFishTankInfo& tank, const ActionResult& tankEntry, Stamps stamps);
    IdList MergeAccessories(UserFishTankInfo& tank, const ActionResult& tankEntry, Stamps stamps);
    // Runs the step for each tank whose stamp has changed, then stores the tanks and posts the event, unless no step
    // answered with the ids that it changed.
    using TankStep = std::function<std::optional<IdList>(UserFishTankInfo& tank, const ActionResult& entry)>;
    void MergeTankPush(const Message& msg, const char* failureLine, int event, const TankStep& step);
    IdList MergeBattleSlots(const RecordList& entries);
    void StoreLineUp(const ActionResult& reply);
    RecordIndex<UserFishCallInfo, int> IndexFishCalls();
    IdList MergeFishCalls(const RecordList& entries);

    // ProgressMerges.cpp
    void Receive_Update_User_One_Levle_Info_Message(const Message& msg);
    void Receive_Update_User_One_Prop_Info_Message(const Message& msg);
    void ReceiveMeaasgeGameOneCollectionInfoUpdate(const Message& msg);
    void ReceiveMessageSetStoryActionNotNew(const Message& msg);
    void ReveiveMessageGameOneAchievementInfoUpdate(const Message& msg);
    void Receive_User_Guide_Data_Update_Message(const Message& msg);
    void Receive_Update_User_Info_Message(const Message& msg);
    void ReceiveMessageCheckFishCrystal(const Message& msg);
    void receiveMessageUpdateUserAdInfo(const Message& msg);
    IdList MergeLevels(const RecordList& entries, Stamps stamps);
    bool MergeProps(const RecordList& entries);
    SharedList<UserCollectionInfo> MergeCollection(const RecordList& entries);
    SharedList<UserStoryInfo> MergeStories(const RecordList& entries);
    SharedList<UserAchievementInfo> MergeAchievements(const RecordList& entries);
    void StoreDiary(const std::string& stamp);
    void MergeAdCounters(std::span<const ActionResult> entries);

    // ShopMerges.cpp
    void ReceiveMessageUpdateUserShopInfo(const Message& msg);
    void ReceiveDeleteUserShopItemInfo(const Message& msg);
    bool MergeShopItem(RecordIndex<UserShopItemInfo, int>& items, const ActionResult& entry);
    bool MergeShopPackage(RecordIndex<UserShopPackageInfo, int>& packages, const ActionResult& entry);
    IdList MergeOffers(const RecordList& entries);

    // SocialMerges.cpp
    void Receive_Update_User_Friend_Info_Message(const Message& msg);
    void Update_Apply_Friend_Message(const Message& msg);
    void RemoveAndUpdateFreindList(const Message& msg);
    void ReceiveMessageUpdateFriendFishTank(const Message& msg);
    void ReceiveMessageUpdateUserAllMail(const Message& msg);
    void ReceiveMessageRemoveUserMailInfo(const Message& msg);
    using FriendUpdater = void (*)(UserFriendInfo& other, const ActionResult& entry);
    bool MergeFriends(const RecordList& entries, const char* idKey, const char* stampKey, FriendUpdater update);
    void StoreMailbox(const ActionResult& reply);
};

}  // namespace marlune
