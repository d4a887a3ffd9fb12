// Merges of the player's own record, levels, props, diary, tutorial and ad counters.
#include "core/Messaging.h"
#include "core/bus/MessageLog.h"
#include "data/sync/RecordUpdaters.h"
#include "data/sync/UserDataReceiver.h"
#include "engine/base/Log.h"

namespace marlune {

std::vector<int> UserDataManager::BindProcesser::MergeLevels(const RecordList& entries, Stamps stamps) {
    IdList changed;
    for (const ActionResult& entry : entries) {
        const auto level = OrAdded(owner->TryGetUserLevelInfo(entry.Get<int>("StageNum")),
                                   owner->m_UserAllLevelInfo->UserLevelInfoList);
        if (IsDue(level->LastModifyTime, entry, "ScoreItemeMillisecond", stamps)) {
            UpdateUserLevelInfo(*level, entry);
            changed.push_back(level->LevelId);
        }
    }
    return changed;
}

void UserDataManager::BindProcesser::Receive_Update_User_One_Levle_Info_Message(const Message& msg) {
    LogMessageReceived(msg, "收到消息 ");
    const ActionResult& reply = msg.Reply();
    if (reply.Get<int>("_result") == 0) {
        Console::Log("游戏单个关卡信息不更新");
        return;
    }
    const IdList changed = MergeLevels(reply.Get<RecordList>("Children_1"), Stamps::Compare);
    if (!changed.empty()) {
        owner->m_UserAllLevelInfo->LastModifyTime = reply.Get<std::string>("UserScoreMillisecond");
        Stores().GetUserAllLevelData().UpdateAllLevelInfo(owner->m_UserAllLevelInfo);
        PostToClient(GameMessageDefine::Update_User_Level_Info_Over_Msg, Payload(changed));
    }
}

bool UserDataManager::BindProcesser::MergeProps(const RecordList& entries) {
    bool changed = false;
    for (const ActionResult& entry : entries) {
        const auto known = owner->TryGetUserPropInfo(entry.Get<int>("PropsId"));
        const auto prop = known ? known : AddIfMade(MakePropRecord(entry), owner->m_UserAllPropInfo->UserPropInfoList);
        if (prop && IsDue(prop->LastModifyTime, entry, "PropsMillisecond")) {
            UpdateUserPropInfo(*prop, entry);
            changed = true;
        }
    }
    return changed;
}

void UserDataManager::BindProcesser::Receive_Update_User_One_Prop_Info_Message(const Message& msg) {
    LogMessageReceived(msg, "收到消息 ");
    const ActionResult& reply = msg.Reply();
    const std::string stamp = reply.Get<std::string>("UserBagMillisecond");
    if (reply.Get<int>("_result") == 0 || stamp == owner->m_UserAllPropInfo->LastModifyTime) {
        return;
    }
    if (MergeProps(reply.Get<RecordList>("Children_1"))) {
        owner->m_UserAllPropInfo->LastModifyTime = stamp;
        Stores().GetUserAllPropData().UpdateAllPropInfo(owner->m_UserAllPropInfo);
        PostToClient(GameMessageDefine::Update_User_Prop_Info_Over_Msg);
    }
}

SharedList<UserCollectionInfo> UserDataManager::BindProcesser::MergeCollection(const RecordList& entries) {
    SharedList<UserCollectionInfo> changed;
    for (const ActionResult& entry : entries) {
        const int id =
            UserCollectionInfo::GetCollectionId(entry.Get<int>("HandBookType"), entry.Get<int>("HandBookId"));
        const auto known = owner->TryGetUserCollectionInfo(id);
        const auto page =
            known ? known : AddIfMade(MakeCollectionRecord(entry), owner->m_UserAllDiaryInfo->UserCollectionInfoList);
        if (!page) {
            continue;
        }
        if (IsDue(page->LastModifyTime, entry, "HandBookMillisecond")) {
            UpdateUserCollectionInfo(*page, entry);
            changed.push_back(page);
        }
        owner->m_UserInfo->DiaryMessage |= page->IsNew;
    }
    return changed;
}

SharedList<UserStoryInfo> UserDataManager::BindProcesser::MergeStories(const RecordList& entries) {
    SharedList<UserStoryInfo> changed;
    for (const ActionResult& entry : entries) {
        const auto story = OrAdded(owner->TryGetUserStoryInfo(entry.Get<int>("StoryTypeId")),
                                   owner->m_UserAllDiaryInfo->UserStoryInfoList);
        if (IsDue(story->LastModifyTime, entry, "StoryMillisecond")) {
            UpdateUserStoryInfo(*story, entry);
            changed.push_back(story);
        }
        owner->m_UserInfo->DiaryMessage |= story->action1New || story->action2New || story->action3New;
    }
    return changed;
}

SharedList<UserAchievementInfo> UserDataManager::BindProcesser::MergeAchievements(const RecordList& entries) {
    SharedList<UserAchievementInfo> changed;
    for (const ActionResult& entry : entries) {
        const auto medal = OrAdded(owner->TryGetUserAchievementInfo(entry.Get<int>("MedalId")),
                                   owner->m_UserAllDiaryInfo->UserAchievementInfoList);
        if (IsDue(medal->LastModifyTime, entry, "MedalMillisecond")) {
            UpdateUserAchievementInfo(*medal, entry);
            changed.push_back(medal);
        }
        owner->m_UserInfo->DiaryMessage |= !medal->RewordIsCheck && !medal->AchievementIsLock;
    }
    return changed;
}

void UserDataManager::BindProcesser::StoreDiary(const std::string& stamp) {
    owner->m_UserAllDiaryInfo->LastModifyTime = stamp;
    Stores().GetUserAllDiaryData().UpdateUserAllDiaryData(owner->m_UserAllDiaryInfo);
}

void UserDataManager::BindProcesser::ReceiveMeaasgeGameOneCollectionInfoUpdate(const Message& msg) {
    LogMessageReceived(msg);
    if (const ActionResult* reply = AcceptedReply(msg, "游戏单个收藏信息不更新")) {
        Console::Log("游戏单个收藏信息更新");
        owner->m_UserAllDiaryInfo->CollectionLastModifyTime = reply->Get<std::string>("UserHandBookMillisecond");
        const Payload changed(MergeCollection(reply->Get<RecordList>("Children_1")));
        StoreDiary(owner->m_UserAllDiaryInfo->CollectionLastModifyTime);
        PostToClient(GameMessageDefine::Update_User_Collection_Info_Msg, changed);
    }
}

void UserDataManager::BindProcesser::ReceiveMessageSetStoryActionNotNew(const Message& msg) {
    LogMessageReceived(msg);
    if (const ActionResult* reply = AcceptedReply(msg, "游戏单个故事信息不更新")) {
        Console::Log("游戏单条故事信息更新");
        owner->m_UserAllDiaryInfo->StoryLastModifyTime = reply->Get<std::string>("UserStrotyMillisecond");
        const Payload changed(MergeStories(reply->Get<RecordList>("Children_1")));
        StoreDiary(owner->m_UserAllDiaryInfo->StoryLastModifyTime);
        PostToClient(GameMessageDefine::Update_User_Story_Info_Msg, changed);
    }
}

void UserDataManager::BindProcesser::ReveiveMessageGameOneAchievementInfoUpdate(const Message& msg) {
    LogMessageReceived(msg);
    if (const ActionResult* reply = AcceptedReply(msg, "游戏单个成就信息不更新")) {
        Console::Log("游戏单个成就信息更新");
        owner->m_UserAllDiaryInfo->AchievementLastModifyTime = reply->Get<std::string>("UserMedalMillisecond");
        const Payload changed(MergeAchievements(reply->Get<RecordList>("Children_1")));
        StoreDiary(owner->m_UserAllDiaryInfo->AchievementLastModifyTime);
        PostToClient(GameMessageDefine::Update_User_Achievement_Info_Msg, changed);
    }
}

void UserDataManager::BindProcesser::Receive_User_Guide_Data_Update_Message(const Message& msg) {
    LogMessageReceived(msg, "收到消息 ");
    const ActionResult& reply = msg.Reply();
    UserGuideInfo& guide = *owner->m_UserGuideInfo;
    if (IsDue(guide.LastModifyTime, reply, "UserGuideMillisecond")) {
        guide.CurrGuideProcess = reply.Get<int>("Speed");
        UpdateCompletedGuides(guide, reply, "Children_1");
        guide.LastModifyTime = reply.Get<std::string>("UserGuideMillisecond");
        Stores().GetUserGuideData().UpdateGuideUserInfo(owner->m_UserGuideInfo);
        PostToClient(GameMessageDefine::Updte_User_Guide_Info_Msg);
    }
}

void UserDataManager::BindProcesser::Receive_Update_User_Info_Message(const Message& msg) {
    LogMessageReceived(msg, "收到消息 ");
    if (IsDue(owner->m_UserInfo->LastModifyTime, msg.Reply(), "UserMillisecond")) {
        UpdateUserInfo(*owner->m_UserInfo, msg.Reply());
        Stores().GetUserData().UpdateUserInfo(owner->m_UserInfo);
        PostToClient(GameMessageDefine::Update_User_Info_Over_Msg);
    }
}

void UserDataManager::BindProcesser::ReceiveMessageCheckFishCrystal(const Message& msg) {
    LogMessageReceived(msg);
    if (!msg.obj) {
        return;
    }
    UpdateRewardPreview(*owner->m_UserInfo, msg.Reply());
    if (!owner->m_UserInfo->RewardInfoList.empty()) {
        Stores().GetUserData().UpdateUserInfo(owner->m_UserInfo);
    }
}

void UserDataManager::BindProcesser::MergeAdCounter(const ActionResult& entry) {
    const auto known = owner->TryGetUserAdInfo(AllEnum::AdTypeTime{entry.Get<int>("AdType")});
    UpdateUserAdInfo(*OrAdded(known, owner->m_UserAllAdInfo->userAdInfoList), entry);
}

void UserDataManager::BindProcesser::receiveMessageUpdateUserAdInfo(const Message& msg) {
    LogMessageReceived(msg, "收到信息");
    const ActionResult* reply = AcceptedReply(msg);
    if (reply == nullptr) {
        Console::Error("用户广告信息不更新");
        return;
    }
    MergeAdCounter(*reply);
    Stores().GetUserAllAdData().UpdateUserAllAdInfo(owner->m_UserAllAdInfo);
    PostToClient(GameMessageDefine::Update_User_Ad_Info_Msg);
}

}  // namespace marlune
