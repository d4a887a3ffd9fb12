/*
 * Holds the player's stories, collections and achievements as one record with one cache file, and
 * finds entries of each list by id. The look-ups search the held record only, so
 * GetUserAllDiaryInfo or an update has to come first. Replacing the diary also tells the client,
 * which loading it does not.
 */
#include "data/player/UserAllDiaryData.h"

#include "core/Messaging.h"
#include "data/storage/RecordFields.h"

namespace marlune {

void UserStoryInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, StoryId, StarNum, actionUnlock, action1Unlock, action2Unlock, action3Unlock, action1New,
                   action2New, action3New, LastModifyTime);
}

void UserCollectionInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, CollectionId, CollectionType, BaseId, IsUnLock, IsNew, IsReceive, Name, Introduction, Rare,
                   LastModifyTime);
}

// Joins type and base id into one number: type 2 with base id 15 gives 20015. The ids stay
// distinct only while base ids run from 0 to 9999, since type 1 with 10005 and type 2 with 5 both
// give 20005.
int UserCollectionInfo::GetCollectionId(int collectionType, int baseId) {
    // 64 bits wide, so the product and the sum cannot overflow before the cast narrows them to
    // int.
    constexpr std::int64_t kTypePlace = 10'000;
    return static_cast<int>(baseId + collectionType * kTypePlace);
}

void UserAchievementInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, AchievementId, AchievementType, Count, Introduction, Name, RewardType, RewardId, RewardNum,
                   AchievementIsLock, RewordIsReceive, RewordIsCheck, LastModifyTime);
}

void UserAllDiaryInfo::ListFields(FieldList& fields) {
    // The three lists have stamps of their own, but a save looks only at LastModifyTime. A merge
    // that moves just StoryLastModifyTime would not cause a write by itself.
    MARLUNE_FIELDS(fields, UserStoryInfoList, UserCollectionInfoList, UserAchievementInfoList, LastModifyTime,
                   LastLoadInfoTime, StoryLastModifyTime, CollectionLastModifyTime, AchievementLastModifyTime);
}

std::shared_ptr<UserAllDiaryInfo> UserAllDiaryData::GetUserAllDiaryInfo() {
    return m_UserAllDiaryInfo.Get([this] { return ReadUserAllDiaryInfo(); });
}

std::shared_ptr<UserAllDiaryInfo> UserAllDiaryData::ReadUserAllDiaryInfo() const {
    // Notes the version read in LastLoadInfoTime, overwriting what the file held there, so that
    // SaveUserAllDiaryInfo can tell whether anything is new.
    return m_UserAllDiaryInfo.ReadStamped();
}

void UserAllDiaryData::SaveUserAllDiaryInfo() {
    m_UserAllDiaryInfo.SaveIfChanged("用户日记信息  ", "上次加载时间为");
}

void UserAllDiaryData::UpdateUserAllDiaryData(std::shared_ptr<UserAllDiaryInfo> record) {
    m_UserAllDiaryInfo.Hold(std::move(record));
    // Comes after Hold, so a listener that reads the store on this message finds the new diary. It
    // is posted on each call, even when the record is the one already held.
    PostToClient(GameMessageDefine::Update_Main_Scene_Message_Msg);
}

std::shared_ptr<UserStoryInfo> UserAllDiaryData::GetUserStoryInfo(int storyId) const {
    // Null when the story has no entry yet. If two entries had the same id, the first in the list
    // would be the answer.
    return m_UserAllDiaryInfo.Find(&UserAllDiaryInfo::UserStoryInfoList, &UserStoryInfo::StoryId, storyId);
}

std::shared_ptr<UserCollectionInfo> UserAllDiaryData::GetUserCollectionInfo(int collectionId) const {
    return m_UserAllDiaryInfo.Find(&UserAllDiaryInfo::UserCollectionInfoList, &UserCollectionInfo::CollectionId,
                                   collectionId);
}

std::shared_ptr<UserAchievementInfo> UserAllDiaryData::GetUserAchievementInfo(int achievementId) const {
    return m_UserAllDiaryInfo.Find(&UserAllDiaryInfo::UserAchievementInfoList, &UserAchievementInfo::AchievementId,
                                   achievementId);
}

}  // namespace marlune
