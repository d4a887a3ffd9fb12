/*
 * Keeps the level results in one cached record, loaded through the reader that GetUserAllLevelInfo
 * passes to the cache. GetUserLevelInfo passes no reader, so the record should be loaded or
 * updated first. UpdateAllLevelInfo takes a whole record in place of single results, and
 * SaveAllLevelInfo has to be called separately to store it.
 */
#include "data/player/UserAllLevelData.h"

#include "data/storage/RecordFields.h"

namespace marlune {

void UserLevelInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, LevelId, StarNum, Score, LastModifyTime, LastLoadInfoTime);
}

void UserAllLevelInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, UserLevelInfoList, LastModifyTime, LastLoadInfoTime);
}

std::shared_ptr<UserAllLevelInfo> UserAllLevelData::GetUserAllLevelInfo() {
    return m_UserAllLevelInfo.Get([this] { return ReadUserLevelInfo(); });
}

std::shared_ptr<UserAllLevelInfo> UserAllLevelData::ReadUserLevelInfo() const {
    return m_UserAllLevelInfo.ReadStamped();
}

void UserAllLevelData::SaveAllLevelInfo() {
    m_UserAllLevelInfo.SaveIfChanged("用户关卡信息  ");
}

void UserAllLevelData::UpdateAllLevelInfo(std::shared_ptr<UserAllLevelInfo> record) {
    m_UserAllLevelInfo.Hold(std::move(record));
}

std::shared_ptr<UserLevelInfo> UserAllLevelData::GetUserLevelInfo(int levelId) const {
    return m_UserAllLevelInfo.Find(&UserAllLevelInfo::UserLevelInfoList, &UserLevelInfo::LevelId, levelId);
}

}  // namespace marlune
