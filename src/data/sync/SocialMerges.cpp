// Merges of the friend lists, a friend's tank and the mailbox.
#include "core/Messaging.h"
#include "core/bus/MessageLog.h"
#include "data/sync/RecordUpdaters.h"
#include "data/sync/UserDataReceiver.h"
#include "engine/base/Log.h"

namespace marlune {
namespace {

void AddToSnapshot(UserFriendFishTankInfo& snapshot, const ActionResult& tank) {
    UpdateFriendFishTankInfo(snapshot, tank);
    for (const ActionResult& entry : tank.Get<RecordList>("Children_1")) {
        if (const std::shared_ptr<UserFishInfo> fish = MakeFishRecord(entry)) {
            UpdateUserFish(*fish, entry);
            snapshot.UserFishInfoList.push_back(fish);
        }
    }
    for (const ActionResult& entry : tank.Get<RecordList>("Children_2")) {
        if (const std::shared_ptr<UserAccessoryInfo> accessory = MakeAccessoryRecord(entry)) {
            UpdateUserAccInfo(*accessory, entry);
            snapshot.UserAccessoryInfoList.push_back(accessory);
        }
    }
}

}  // namespace

bool UserDataManager::BindProcesser::MergeFriends(const RecordList& entries, const char* idKey, const char* stampKey,
                                                  FriendUpdater update) {
    bool changed = false;
    for (const ActionResult& entry : entries) {
        const int userId = entry.Get<int>(idKey);
        const auto other = OrAdded(owner->TryGetUserFriendInfo(userId), owner->m_UserAllFriendInfo->FriendInfoList);
        if (IsDue(other->LastModifyTime, entry, stampKey)) {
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
    IdList removed;
    for (const ActionResult& entry : reply.Get<RecordList>("Children_2")) {
        removed.push_back(entry.Get<int>("UserId"));
    }
    if (changed || !removed.empty()) {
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
    const auto snapshot = std::make_shared<UserFriendFishTankInfo>();
    snapshot->LastModifyTime = reply->Get<std::string>("UserFishbowlMillisecond");
    snapshot->UserId = reply->Get<int>("_userFriendId");
    Console::Log("24067好友鱼缸数据更新 ************ " + std::to_string(snapshot->UserId));
    snapshot->FriendName = reply->Get<std::string>("_friendNickName");
    for (const ActionResult& tank : reply->Get<RecordList>("Children_1")) {
        AddToSnapshot(*snapshot, tank);
    }
    Stores().GetFriendFishTankInfoData().SaveUserFriendFishTankInfo(snapshot);
    PostToClient(GameMessageDefine::Update_User_Friend_FishTank_Info_Mag, snapshot->UserId);
}

void UserDataManager::BindProcesser::ReceiveMessageUpdateUserAllMail(const Message& msg) {
    LogMessageReceived(msg);
    if (!msg.obj || msg.Reply()["Children_1"].IsNone()) {
        return;
    }
    const ActionResult& reply = msg.Reply();
    const bool hadMail = std::exchange(owner->m_UserInfo->MailMessage, reply.Get<int>("UserMailType") == 0);
    IdList changed;
    for (const ActionResult& entry : reply.Get<RecordList>("Children_1")) {
        const auto mail =
            OrAdded(owner->TryGetUserMailInfo(entry.Get<int>("MailId")), owner->m_UserAllMailInfo->UserMailInfoList);
        if (IsDue(mail->LastModifyTime, entry, "MailMillisecond")) {
            UpdateUserMailInfo(*mail, entry);
            changed.push_back(mail->MailId);
        }
    }
    StoreMailbox(reply);
    PostToClient(GameMessageDefine::Update_User_Mail_Info_Msg, Payload(changed));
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
    IdList removed;
    for (const ActionResult& entry : reply->Get<RecordList>("Children_1")) {
        const int mailId = entry.Get<int>("MailId");
        if (RemoveRecord(owner->m_UserAllMailInfo->UserMailInfoList, &UserMailInfo::MailId, mailId)) {
            removed.push_back(mailId);
        }
    }
    StoreMailbox(*reply);
    PostToClient(GameMessageDefine::Delete_User_Mail_Info_Msg, Payload(removed));
}

void UserDataManager::BindProcesser::StoreMailbox(const ActionResult& reply) {
    owner->m_UserAllMailInfo->LastModifyTime = reply.Get<std::string>("UserMailMillisecond");
    Stores().GetUserAllMailData().UpdateUserAllMailInfo(owner->m_UserAllMailInfo);
}

}  // namespace marlune
