/*
 * Loads, saves and replaces the line-up through one CachedRecord, and finds a slot by its colour.
 * Reading and saving belong together: the read notes the file's version, and the save compares
 * against it.
 */
#include "data/player/UserAllBattleFishData.h"

#include "data/storage/RecordFields.h"

namespace marlune {

void UserBattleFishInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, BattlePosType, IsUnLockFlag, UnLockLevelNo, IsBattleFlag, FishID, FishSoleId, RareRatioLevel,
                   FishTankID, FishTankSoleId, ActiveSkillType, SkillEnergyValue, LastModifyTime, LastLoadInfoTime);
}

void UserAllBattleFishInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, BattleFishMaxNum, CurUnLockNum, CurBattlekNum, BattleFishInfoList, CurtFightingCapacityTotal,
                   LastModifyTime, LastLoadInfoTime);
}

std::shared_ptr<UserAllBattleFishInfo> UserAllBattleFishData::GetUserAllBattleFishInfo() {
    return m_UserAllBattleFishInfo.Get([this] { return ReadUserAllBattleFishInfo(); });
}

std::shared_ptr<UserAllBattleFishInfo> UserAllBattleFishData::ReadUserAllBattleFishInfo() const {
    // Sets both stamps alike, which is what lets a save of an unchanged line-up be skipped.
    return m_UserAllBattleFishInfo.ReadStamped();
}

void UserAllBattleFishData::SaveUserAllBattleFishInfo() {
    // Skips the file only while LastModifyTime is not empty and equals the version read. A record
    // made fresh has an empty stamp, so it is written. After one write, later saves in this run
    // write as well.
    m_UserAllBattleFishInfo.SaveIfChanged("用户小鱼上阵信息  ");
}

void UserAllBattleFishData::UpdateAllBattleFishInfo(std::shared_ptr<UserAllBattleFishInfo> record) {
    m_UserAllBattleFishInfo.Hold(std::move(record));
}

std::shared_ptr<UserBattleFishInfo> UserAllBattleFishData::GetUserBattleFishInfo(
    AllEnum::FishBattlePositionType fishBattlePositionType) const {
    // Does not load the file itself: until GetUserAllBattleFishInfo or an update has run, the
    // answer is null for all colours.
    return m_UserAllBattleFishInfo.Find(&UserAllBattleFishInfo::BattleFishInfoList, &UserBattleFishInfo::BattlePosType,
                                        fishBattlePositionType);
}

}  // namespace marlune
