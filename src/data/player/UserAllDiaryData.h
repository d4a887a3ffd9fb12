// The store of the diary: stories, collection and achievements. Handing it a record tells the main scene to refresh its
// red dots.
#pragma once

#include "data/player/CachedRecord.h"

namespace marlune {

// One story with its three actions. Each action has its own unlock flag and its own new flag, and
// nothing in the struct ties them together, so code that unlocks an action has to set each flag it
// needs.
struct UserStoryInfo {
    static constexpr std::string_view kTypeName = "UserStoryInfo";

    int StoryId = 0;
    int StarNum = 0;
    bool actionUnlock = false;  // its sea area is reached
    bool action1Unlock = false;
    bool action2Unlock = false;
    bool action3Unlock = false;
    bool action1New = false;
    bool action2New = false;
    bool action3New = false;
    std::string LastModifyTime;

    void ListFields(FieldList& fields);
};

// One entry of the collection. GetCollectionId takes both the type and the base id, while the
// store's lookup takes the collection id, so do not pass it a bare BaseId.
struct UserCollectionInfo {
    static constexpr std::string_view kTypeName = "UserCollectionInfo";

    int CollectionId = 0;
    AllEnum::CollectionType CollectionType{};
    int BaseId = 0;  // the kind of fish or accessory
    bool IsUnLock = false;
    bool IsNew = false;
    bool IsReceive = false;
    std::string Name;
    std::string Introduction;
    int Rare = 0;
    std::string LastModifyTime;

    static int GetCollectionId(int collectionType, int baseId);
    void ListFields(FieldList& fields);
};

struct UserAchievementInfo {
    static constexpr std::string_view kTypeName = "UserAchievementInfo";

    int AchievementId = 0;
    AllEnum::AchievementEnumType AchievementType{};
    int Count = 0;  // the amount that it asks for
    std::string Introduction;
    std::string Name;
    AllEnum::AchievementRewardType RewardType{};
    int RewardId = 0;
    int RewardNum = 0;
    // The flag is negative and starts as false, so a record that has not been filled in reads as
    // earned. Set it to true for an achievement that is still to be reached.
    bool AchievementIsLock = false;  // not yet earned
    bool RewordIsReceive = false;
    bool RewordIsCheck = false;  // seen
    std::string LastModifyTime;

    void ListFields(FieldList& fields);
};

// The record keeps its three lists under one pair of general stamps, with a further modify stamp
// for each list. SharedList holds shared pointers, so a copy of a list still points at the same
// entries.
struct UserAllDiaryInfo {
    static constexpr std::string_view kTypeName = "UserAllDiaryInfo";

    SharedList<UserStoryInfo> UserStoryInfoList;
    SharedList<UserCollectionInfo> UserCollectionInfoList;
    SharedList<UserAchievementInfo> UserAchievementInfoList;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;
    std::string StoryLastModifyTime;
    std::string CollectionLastModifyTime;
    std::string AchievementLastModifyTime;

    void ListFields(FieldList& fields);
};

class UserAllDiaryData {
public:
    std::shared_ptr<UserAllDiaryInfo> GetUserAllDiaryInfo();
    std::shared_ptr<UserAllDiaryInfo> ReadUserAllDiaryInfo() const;
    void SaveUserAllDiaryInfo();
    void UpdateUserAllDiaryData(std::shared_ptr<UserAllDiaryInfo> record);

    std::shared_ptr<UserStoryInfo> GetUserStoryInfo(int storyId) const;
    std::shared_ptr<UserCollectionInfo> GetUserCollectionInfo(int collectionId) const;
    std::shared_ptr<UserAchievementInfo> GetUserAchievementInfo(int achievementId) const;

private:
    CachedRecord<UserAllDiaryInfo> m_UserAllDiaryInfo;
};

}  // namespace marlune
