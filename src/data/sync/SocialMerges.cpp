// Merges of the friend lists, a friend's tank and the mailbox.
#include "core/Messaging.h"
#include "core/bus/MessageLog.h"
#include "data/player/RecordIndex.h"
#include "data/sync/RecordUpdaters.h"
#include "data/sync/UserDataReceiver.h"
#include "engine/base/Log.h"

namespace marlune {
namespace {

// Nothing is looked up here, but the lists are held to the bounds of the player's own.
struct FriendTankLists {
    // Both indexes work on the snapshot's own lists, so a record added through them ends up in the
    // snapshot, which has to outlive this object.
    explicit FriendTankLists(UserFriendFishTankInfo& snapshot)
        : fish(snapshot.UserFishInfoList, &UserFishInfo::FishSoleId, kMostRecords, "a friend's fish"),
          accessories(snapshot.UserAccessoryInfoList, &UserAccessoryInfo::AccessorySoleId, kMostRecords,
                      "a friend's accessories") {}

    RecordIndex<UserFishInfo, int> fish;
    RecordIndex<UserAccessoryInfo, int> accessories;
};

void AddToSnapshot(UserFriendFishTankInfo& snapshot, FriendTankLists& lists, const ActionResult& tank) {
    // With several tanks in a reply, each overwrites these fields of the snapshot, while fish and
    // accessories pile up in its lists.
    UpdateFriendFishTankInfo(snapshot, tank);
    for (const ActionResult& entry : tank.Get<RecordList>("Children_1")) {
        // MakeFishRecord gives null for a kind the tables lack, and the index may turn a record
        // down. Either way the entry is skipped and the rest still load.
        if (const std::shared_ptr<UserFishInfo> fish =
                lists.fish.Add(entry.Get<int>("FishId"), MakeFishRecord(entry))) {
            UpdateUserFish(*fish, entry);
        }
    }
    for (const ActionResult& entry : tank.Get<RecordList>("Children_2")) {
        const int soleId = entry.Get<int>("OrnamentId");
        if (const std::shared_ptr<UserAccessoryInfo> accessory =
                lists.accessories.Add(soleId, MakeAccessoryRecord(entry))) {
            UpdateUserAccInfo(*accessory, entry);
        }
    }
}

}  // namespace

// Friends and applicants share one list of players, so a player known from one message is found
// again by the other. The messages differ in their keys and fields, which is why the id key, the
// stamp key and the updater are passed in. The result tells whether at least one player was
// updated.
bool UserDataManager::BindProcesser::MergeFriends(const RecordList& entries, const char* idKey, const char* stampKey,
                                                  FriendUpdater update) {
    RecordIndex players = owner->m_UserAllFriendInfo->IndexPlayers();
    bool changed = false;
    for (const ActionResult& entry : entries) {
        const int userId = entry.Get<int>(idKey);
        const auto other = players.FindOrAdd(userId);
        if (other && IsDue(other->LastModifyTime, entry, stampKey)) {
            // The id and the stamp are written here because the updaters leave them alone. Without
            // the stamp, the record would keep its old one and the next comparison would be wrong.
            other->UserId = userId;
            other->LastModifyTime = entry.Get<std::string>(stampKey);
            update(*other, entry);
            changed = true;
        }
    }
    return changed;
}

void UserDataManager::BindProcesser::Receive_Update_User_Friend_Info_Message(const Message& msg) {
    LogMessageReceived(msg, "收到消息 ");
    const ActionResult& reply = msg.Reply();
    // A result of 0 stops before the merge. The list's stamp moves and the screen is told only
    // when a player was really updated.
    if (reply.Get<int>("_result") != 0 &&
        MergeFriends(reply.Get<RecordList>("Children_1"), "UserId", "FriendMillisecond", UpdateSingleFriendInfo)) {
        owner->m_UserAllFriendInfo->LastModifyTime = reply.Get<std::string>("UserFriendMillisecond");
        PostToClient(GameMessageDefine::Update_FriendList_ByType_Message, Payload(AllEnum::FriendType::Friend));
    }
}

void UserDataManager::BindProcesser::Update_Apply_Friend_Message(const Message& msg) {
    LogMessageReceived(msg, "收到消息 ");
    const ActionResult& reply = msg.Reply();
    if (reply.Get<int>("_result") != 0 && MergeFriends(reply.Get<RecordList>("Children_1"), "UserApplied",
                                                       "FriendAppliedMillisecond", UpdateApplicantInfo)) {
        // Both kinds of list write the same LastModifyTime, each from its own key.
        owner->m_UserAllFriendInfo->LastModifyTime = reply.Get<std::string>("UserFriendAppliedMillisecond");
        PostToClient(GameMessageDefine::Update_FriendList_ByType_Message, Payload(AllEnum::FriendType::Apply));
    }
}

// The friends screen takes the removed entries out of the list itself, when it hears the event.
void UserDataManager::BindProcesser::RemoveAndUpdateFreindList(const Message& msg) {
    LogMessageReceived(msg, "收到消息 ");
    const ActionResult& reply = msg.Reply();
    if (reply.Get<int>("_result") == 0) {
        return;
    }
    const bool changed =
        MergeFriends(reply.Get<RecordList>("Children_1"), "UserId", "FriendMillisecond", UpdateChangedFriendInfo);
    const RecordList& gone = reply.Get<RecordList>("Children_2");
    // Narrows the server's ids to players held here, so the event names none that the screen could
    // not know. This runs after the merge and therefore sees players it has just added.
    const IdList removed = owner->m_UserAllFriendInfo->HeldOf(IdsOf(gone, "UserId"));
    // Removals count even if none of those players was held: the stamp still moves on, and the
    // event may then carry an empty list.
    if (changed || !gone.empty()) {
        owner->m_UserAllFriendInfo->LastModifyTime = reply.Get<std::string>("UserFriendMillisecond");
        PostToClient(GameMessageDefine::Remove_And_Update_Friend_List, Payload(removed));
    }
}

void UserDataManager::BindProcesser::ReceiveMessageUpdateFriendFishTank(const Message& msg) {
    LogMessageReceived(msg);
    const ActionResult* reply = AcceptedReply(msg);
    if (reply == nullptr) {
        return;
    }
    // A friend's tank is built afresh for every reply instead of being merged, so nothing from an
    // earlier visit lingers in it.
    const auto snapshot = std::make_shared<UserFriendFishTankInfo>();
    snapshot->LastModifyTime = reply->Get<std::string>("UserFishbowlMillisecond");
    snapshot->UserId = reply->Get<int>("_userFriendId");
    Console::Log("24067好友鱼缸数据更新 ************ " + std::to_string(snapshot->UserId));
    snapshot->FriendName = reply->Get<std::string>("_friendNickName");
    // Made once, outside the loop, so the bounds hold for all tanks of the reply together.
    FriendTankLists lists(*snapshot);
    for (const ActionResult& tank : reply->Get<RecordList>("Children_1")) {
        AddToSnapshot(*snapshot, lists, tank);
    }
    Stores().GetFriendFishTankInfoData().SaveUserFriendFishTankInfo(snapshot);
    // The event carries just the friend's id, so the snapshot has to be saved before it goes out.
    PostToClient(GameMessageDefine::Update_User_Friend_FishTank_Info_Mag, snapshot->UserId);
}

void UserDataManager::BindProcesser::ReceiveMessageUpdateUserAllMail(const Message& msg) {
    LogMessageReceived(msg);
    // The order matters: the reply may be read only once obj is known to be set. A reply without a
    // list is ignored altogether, while one with an empty list still updates the flag and the
    // stamp.
    if (!msg.obj || msg.Reply()["Children_1"].IsNone()) {
        return;
    }
    const ActionResult& reply = msg.Reply();
    // Stores the new flag and keeps the old one for the comparison at the end. A UserMailType of 0
    // sets the flag, and any other number clears it.
    const bool hadMail = std::exchange(owner->m_UserInfo->MailMessage, reply.Get<int>("UserMailType") == 0);
    RecordIndex mailbox(owner->m_UserAllMailInfo->UserMailInfoList, &UserMailInfo::MailId, UserAllMailInfo::kMostMails,
                        "mail");
    IdList changed;
    for (const ActionResult& entry : reply.Get<RecordList>("Children_1")) {
        const auto mail = mailbox.FindOrAdd(entry.Get<int>("MailId"));
        if (mail && IsDue(mail->LastModifyTime, entry, "MailMillisecond")) {
            UpdateUserMailInfo(*mail, entry);
            changed.push_back(mail->MailId);
        }
    }
    StoreMailbox(reply);
    PostToClient(GameMessageDefine::Update_User_Mail_Info_Msg, Payload(changed));
    // The flag belongs to the user's record, not to the mailbox, so it needs a save of its own,
    // made only when the flag has flipped.
    if (owner->m_UserInfo->MailMessage != hadMail) {
        Stores().GetUserData().UpdateUserInfo(owner->m_UserInfo);
        PostToClient(GameMessageDefine::All_Mail_Are_Not_New_Msg);
    }
}

void UserDataManager::BindProcesser::ReceiveMessageRemoveUserMailInfo(const Message& msg) {
    LogMessageReceived(msg);
    const ActionResult* reply = AcceptedReply(msg);
    if (reply == nullptr) {
        return;
    }
    // The ids that RemoveRecords returns go into the event, so the screen hears of what left the
    // list and not simply of what the server named.
    const IdList removed = RemoveRecords(owner->m_UserAllMailInfo->UserMailInfoList, &UserMailInfo::MailId,
                                         IdsOf(reply->Get<RecordList>("Children_1"), "MailId"));
    StoreMailbox(*reply);
    PostToClient(GameMessageDefine::Delete_User_Mail_Info_Msg, Payload(removed));
}

// Call it after the mails have been changed: it takes the mailbox's stamp from the reply and saves
// both together.
void UserDataManager::BindProcesser::StoreMailbox(const ActionResult& reply) {
    owner->m_UserAllMailInfo->LastModifyTime = reply.Get<std::string>("UserMailMillisecond");
    Stores().GetUserAllMailData().UpdateUserAllMailInfo(owner->m_UserAllMailInfo);
}

}  // namespace marlune
