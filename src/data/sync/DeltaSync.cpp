// The sync after a login: the client lists the stamps that it holds, and the server answers with what differs.
#include "core/Messaging.h"
#include "core/bus/MessageLog.h"
#include "data/sync/RecordUpdaters.h"
#include "data/sync/UserDataReceiver.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonFields.h"
#include "net/ProtocolMessageDefine.h"
#include "net/messages/Actions.h"

namespace marlune {
namespace {

enum class SyncCategory {
    Player,
    Tanks,
    Levels,
    Props,
    Shop,
    Collection,
    Stories,
    Achievements,
    Guide,
    LineUp,
    FishCalls
};

// A category's own stamp has the id 0, and the stamps of its records follow it.
class StampList {
public:
    void AddCategory(SyncCategory category, const std::string& stamp) {
        m_Category = category;
        Add(0, stamp);
    }

    template <class Record, class Owner>
    void AddRecords(const SharedList<Record>& records, int Owner::*id) {
        for (const std::shared_ptr<Record>& record : records) {
            Add((*record).*id, record->LastModifyTime);
        }
    }

    std::string ToJson() const { return WriteJson(m_Changes); }

private:
    void Add(int id, const std::string& stamp) {
        m_Changes.push_back({static_cast<int>(m_Category), id, stamp.empty() ? std::nullopt : std::optional(stamp)});
    }

    SyncCategory m_Category{};
    std::vector<Action24049::JsonChangeInfo> m_Changes;
};

// The keys by which the reply says that a category has changed.
constexpr const char* kPlayerFlag = "UserType";
constexpr const char* kTanksFlag = "UserfishbowlType";
constexpr const char* kLevelsFlag = "UserScoreType";
constexpr const char* kPropsFlag = "UserBagType";
constexpr const char* kShopFlag = "UserShopType";
constexpr const char* kCollectionFlag = "UserHandBookType";
constexpr const char* kStoriesFlag = "UserStoryType";
constexpr const char* kAchievementsFlag = "UserMedalType";
constexpr const char* kGuideFlag = "UserGuideType";
constexpr const char* kLineUpFlag = "UserBattleType";
constexpr const char* kFishCallsFlag = "UserReproductionType";

bool IsFlagged(const ActionResult& reply, const char* flag) {
    return reply.Get<int>(flag) == 1;
}

// The diary as a whole takes the stamp of the last of its lists that changed.
std::optional<std::string> ChangedDiaryStamp(const ActionResult& reply, const UserAllDiaryInfo& diary) {
    if (IsFlagged(reply, kAchievementsFlag)) {
        return diary.AchievementLastModifyTime;
    }
    if (IsFlagged(reply, kStoriesFlag)) {
        return diary.StoryLastModifyTime;
    }
    return IsFlagged(reply, kCollectionFlag) ? std::optional(diary.CollectionLastModifyTime) : std::nullopt;
}

}  // namespace

void UserDataManager::BindProcesser::ReceiveMessageRegist(const Message& msg) {
    if (msg.obj) {
        owner->m_HasRegistered = true;
    }
}

void UserDataManager::BindProcesser::Receive_Login_Success_Message(const Message& msg) {
    LogMessageReceived(msg, "收到消息 ");
    owner->ForgetOtherAccount();
    const std::string stamps = ListStamps();
    Console::Log("更新用户信息 Json数据为:" + stamps);
    SendToBranchServer(ProtocolMessageDefine::BS_GameUserAllDataUpdate_Message, {{"jsonChangeInfo", stamps}},
                       Waiting::Shown);
}

std::string UserDataManager::BindProcesser::ListStamps() const {
    const UserAllDiaryInfo& diary = *owner->m_UserAllDiaryInfo;
    StampList list;
    list.AddCategory(SyncCategory::Player, owner->m_UserInfo->LastModifyTime);
    list.AddCategory(SyncCategory::Tanks, owner->m_UserAllFishTankInfo->LastModifyTime);
    list.AddRecords(owner->m_UserAllFishTankInfo->FishTankInfoList, &UserFishTankInfo::FishTankID);
    list.AddCategory(SyncCategory::Levels, owner->m_UserAllLevelInfo->LastModifyTime);
    list.AddRecords(owner->m_UserAllLevelInfo->UserLevelInfoList, &UserLevelInfo::LevelId);
    list.AddCategory(SyncCategory::Props, owner->m_UserAllPropInfo->LastModifyTime);
    list.AddRecords(owner->m_UserAllPropInfo->UserPropInfoList, &UserPropInfo::PropSoleId);
    list.AddCategory(SyncCategory::Shop, owner->m_UserAllShopInfo->LastModifyTime);
    list.AddRecords(owner->m_UserAllShopInfo->UserShopItemInfoList, &ShopOffer::ShopId);
    list.AddRecords(owner->m_UserAllShopInfo->UserShopPackageInfoList, &ShopOffer::ShopId);
    list.AddCategory(SyncCategory::Collection, diary.CollectionLastModifyTime);
    list.AddRecords(diary.UserCollectionInfoList, &UserCollectionInfo::CollectionId);
    list.AddCategory(SyncCategory::Stories, diary.StoryLastModifyTime);
    list.AddRecords(diary.UserStoryInfoList, &UserStoryInfo::StoryId);
    list.AddCategory(SyncCategory::Achievements, diary.AchievementLastModifyTime);
    list.AddRecords(diary.UserAchievementInfoList, &UserAchievementInfo::AchievementId);
    list.AddCategory(SyncCategory::Guide, owner->m_UserGuideInfo->LastModifyTime);
    list.AddCategory(SyncCategory::LineUp, owner->m_UserAllBattleFishInfo->LastModifyTime);
    list.AddCategory(SyncCategory::FishCalls, owner->m_UserAllFishCallInfo->LastModifyTime);
    return list.ToJson();
}

void UserDataManager::BindProcesser::Receive_Update_All_User_Data_Message(const Message& msg) {
    LogMessageReceived(msg, "收到消息 ");
    MergeSyncReply(msg.Reply());
    StoreSyncedRecords(msg.Reply());
    Stores().SaveUserAllData();
    PostToClient(GameMessageDefine::Update_User_Data_Over_Msg);
}

void UserDataManager::BindProcesser::MergeSyncReply(const ActionResult& reply) {
    owner->m_UserInfo->MailMessage = reply.Get<int>("UserMailType") == 0;
    if (IsFlagged(reply, kPlayerFlag)) {
        UpdateUserInfo(*owner->m_UserInfo, reply);
    }
    if (IsFlagged(reply, kTanksFlag)) {
        MergeSyncedTanks(reply);
    }
    if (IsFlagged(reply, kLevelsFlag)) {
        owner->m_UserAllLevelInfo->LastModifyTime = reply.Get<std::string>("UserScoreMillisecond");
        MergeLevels(reply.Get<RecordList>("Children_2"), Stamps::Ignore);
    }
    if (IsFlagged(reply, kPropsFlag)) {
        owner->m_UserAllPropInfo->LastModifyTime = reply.Get<std::string>("UserBagMillisecond");
        MergeProps(reply.Get<RecordList>("Children_3"));
    }
    if (IsFlagged(reply, kShopFlag)) {
        owner->m_UserAllShopInfo->LastModifyTime = reply.Get<std::string>("UserShopMillisecond");
        MergeOffers(reply.Get<RecordList>("Children_4"));
    }
    MergeSyncedDiary(reply);
    if (IsFlagged(reply, kGuideFlag)) {
        MergeSyncedGuide(reply);
    }
    if (IsFlagged(reply, kLineUpFlag)) {
        MergeBattleSlots(reply.Get<RecordList>("Children_9"));
    } else {
        Console::Log("游戏单个小鱼上阵信息不更新");
    }
    if (IsFlagged(reply, kFishCallsFlag)) {
        owner->m_UserAllFishCallInfo->LastModifyTime = reply.Get<std::string>("UserReproductionMillisecond");
        MergeFishCalls(reply.Get<RecordList>("Children_11"));
    } else {
        Console::Log("游戏单个小鱼召唤信息不更新");
    }
    MergeAdCounters(reply.Get<RecordList>("Children_13"));
}

void UserDataManager::BindProcesser::MergeSyncedTanks(const ActionResult& reply) {
    UpdateUserAllFishTankInfo(*owner->m_UserAllFishTankInfo, reply);
    std::unordered_set<int> merged;
    for (const ActionResult& entry : reply.Get<RecordList>("Children_1")) {
        if (const std::shared_ptr<UserFishTankInfo> tank = TankFor(entry, merged)) {
            UpdateUserFishTankInfo(*tank, entry);
            MergeFish(*tank, entry, Stamps::Ignore);
            MergeAccessories(*tank, entry, Stamps::Ignore);
        }
    }
}

void UserDataManager::BindProcesser::MergeSyncedDiary(const ActionResult& reply) {
    UserAllDiaryInfo& diary = *owner->m_UserAllDiaryInfo;
    if (IsFlagged(reply, kCollectionFlag)) {
        diary.CollectionLastModifyTime = reply.Get<std::string>("UserHandBookMillisecond");
        MergeCollection(reply.Get<RecordList>("Children_5"));
    }
    if (IsFlagged(reply, kStoriesFlag)) {
        diary.StoryLastModifyTime = reply.Get<std::string>("UserStoryMillisecond");
        MergeStories(reply.Get<RecordList>("Children_6"));
    }
    if (IsFlagged(reply, kAchievementsFlag)) {
        diary.AchievementLastModifyTime = reply.Get<std::string>("UserMedalMillisecond");
        MergeAchievements(reply.Get<RecordList>("Children_7"));
    }
}

// The device may be further on than the server has heard, so a sync never moves the tutorial back.
void UserDataManager::BindProcesser::MergeSyncedGuide(const ActionResult& reply) {
    UserGuideInfo& guide = *owner->m_UserGuideInfo;
    guide.LastModifyTime = reply.Get<std::string>("UserGuideMillisecond");
    guide.CurrGuideProcess = std::max(guide.CurrGuideProcess, reply.Get<int>("Speed"));
    UpdateCompletedGuides(guide, reply, "Children_8");
}

void UserDataManager::BindProcesser::StoreSyncedRecords(const ActionResult& reply) {
    if (IsFlagged(reply, kPlayerFlag)) {
        Stores().GetUserData().UpdateUserInfo(owner->m_UserInfo);
    }
    if (IsFlagged(reply, kTanksFlag)) {
        Stores().GetUserAllFishTankData().UpdateAllFishTankInfo(owner->m_UserAllFishTankInfo);
    }
    if (IsFlagged(reply, kLevelsFlag)) {
        Stores().GetUserAllLevelData().UpdateAllLevelInfo(owner->m_UserAllLevelInfo);
    }
    if (IsFlagged(reply, kPropsFlag)) {
        Stores().GetUserAllPropData().UpdateAllPropInfo(owner->m_UserAllPropInfo);
    }
    if (IsFlagged(reply, kShopFlag)) {
        Stores().GetUserAllShopItemData().UpdateUserAllShopItemInfo(owner->m_UserAllShopInfo);
    }
    if (const std::optional<std::string> stamp = ChangedDiaryStamp(reply, *owner->m_UserAllDiaryInfo)) {
        StoreDiary(*stamp);
    }
    if (IsFlagged(reply, kGuideFlag)) {
        Stores().GetUserGuideData().UpdateGuideUserInfo(owner->m_UserGuideInfo);
    }
    if (IsFlagged(reply, kLineUpFlag)) {
        StoreLineUp(reply);
    }
    if (IsFlagged(reply, kFishCallsFlag)) {
        Stores().GetUserAllFishCallData().UpdateUserFishCallInfo(owner->m_UserAllFishCallInfo);
    }
    if (!reply.Get<RecordList>("Children_13").empty()) {
        Stores().GetUserAllAdData().UpdateUserAllAdInfo(owner->m_UserAllAdInfo);
    }
}

}  // namespace marlune
