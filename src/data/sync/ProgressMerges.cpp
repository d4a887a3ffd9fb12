// Merges of the player's own record, levels, props, diary, tutorial and ad counters.
#include "core/Messaging.h"
#include "core/bus/MessageLog.h"
#include "data/player/RecordIndex.h"
#include "data/sync/RecordUpdaters.h"
#include "data/sync/UserDataReceiver.h"
#include "engine/base/Log.h"

namespace marlune {

std::vector<int> UserDataManager::BindProcesser::MergeLevels(const RecordList& entries, Stamps stamps) {
    RecordIndex levels(owner->m_UserAllLevelInfo->UserLevelInfoList, &UserLevelInfo::LevelId, kMostRecords, "levels");
    IdList changed;
    for (const ActionResult& entry : entries) {
        const auto level = levels.FindOrAdd(entry.Get<int>("StageNum"));
        if (level && IsDue(level->LastModifyTime, entry, "ScoreItemeMillisecond", stamps)) {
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
    RecordIndex bag(owner->m_UserAllPropInfo->UserPropInfoList, &UserPropInfo::PropSoleId, kMostRecords, "props");
    bool changed = false;
    for (const ActionResult& entry : entries) {
        const int soleId = entry.Get<int>("PropsId");
        const auto known = bag.Find(soleId);
        const auto prop = known ? known : bag.Add(soleId, MakePropRecord(entry));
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
    RecordIndex pages(owner->m_UserAllDiaryInfo->UserCollectionInfoList, &UserCollectionInfo::CollectionId,
                      kMostRecords, "collection");
    SharedList<UserCollectionInfo> changed;
    for (const ActionResult& entry : entries) {
        const int id =
            UserCollectionInfo::GetCollectionId(entry.Get<int>("HandBookType"), entry.Get<int>("HandBookId"));
        const auto known = pages.Find(id);
        const auto page = known ? known : pages.Add(id, MakeCollectionRecord(entry));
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
    RecordIndex stories(owner->m_UserAllDiaryInfo->UserStoryInfoList, &UserStoryInfo::StoryId, kMostRecords, "stories");
    SharedList<UserStoryInfo> changed;
    for (const ActionResult& entry : entries) {
        const auto story = stories.FindOrAdd(entry.Get<int>("StoryTypeId"));
        if (!story) {
            continue;
        }
        if (IsDue(story->LastModifyTime, entry, "StoryMillisecond")) {
            UpdateUserStoryInfo(*story, entry);
            changed.push_back(story);
        }
        owner->m_UserInfo->DiaryMessage |= story->action1New || story->action2New || story->action3New;
    }
    return changed;
}

SharedList<UserAchievementInfo> UserDataManager::BindProcesser::MergeAchievements(const RecordList& entries) {
    RecordIndex medals(owner->m_UserAllDiaryInfo->UserAchievementInfoList, &UserAchievementInfo::AchievementId,
                       kMostRecords, "achievements");
    SharedList<UserAchievementInfo> changed;
    for (const ActionResult& entry : entries) {
        const auto medal = medals.FindOrAdd(entry.Get<int>("MedalId"));
        if (!medal) {
            continue;
        }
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

void UserDataManager::BindProcesser::MergeAdCounters(std::span<const ActionResult> entries) {
    RecordIndex counters(owner->m_UserAllAdInfo->userAdInfoList, &UserAdInfo::adTypeTime, kMostRecords, "ad counters");
    for (const ActionResult& entry : entries) {
        if (const auto counter = counters.FindOrAdd(AllEnum::AdTypeTime{entry.Get<int>("AdType")})) {
            UpdateUserAdInfo(*counter, entry);
        }
    }
}

void UserDataManager::BindProcesser::receiveMessageUpdateUserAdInfo(const Message& msg) {
    LogMessageReceived(msg, "收到信息");
    const ActionResult* reply = AcceptedReply(msg);
    if (reply == nullptr) {
        Console::Error("用户广告信息不更新");
        return;
    }
    MergeAdCounters({reply, 1});
    Stores().GetUserAllAdData().UpdateUserAllAdInfo(owner->m_UserAllAdInfo);
    PostToClient(GameMessageDefine::Update_User_Ad_Info_Msg);
}

}  // namespace marlune
