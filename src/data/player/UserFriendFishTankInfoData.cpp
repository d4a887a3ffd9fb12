#include "data/player/UserFriendFishTankInfoData.h"

#include "data/storage/DataManager.h"
#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"

namespace marlune {
namespace {

std::string SnapshotName(int userId) {
    return "UserFriendFishTankInfo_" + std::to_string(userId);
}

}  // namespace

void UserFriendFishTankInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, UserId, FriendName, UserFishInfoList, UserAccessoryInfoList, ContainMaxFish, CurrContainFish,
                   ContainMaxAcc, CurrContainAcc, FishTankID, FishTankSoleId, LastModifyTime, LastLoadInfoTime);
}

std::shared_ptr<UserFriendFishTankInfo> UserFriendFishTankInfoData::GetUserFriendFishTankInfo(int userId) {
    if (!m_UserFriendFishTankInfo) {
        m_UserFriendFishTankInfo = std::make_shared<UserFriendFishTankInfo>();
    }
    if (m_UserFriendFishTankInfo->UserId != userId) {
        m_UserFriendFishTankInfo = ReadUserFriendFishTankInfo(userId);
    }
    return m_UserFriendFishTankInfo;
}

std::shared_ptr<UserFriendFishTankInfo> UserFriendFishTankInfoData::ReadUserFriendFishTankInfo(int userId) const {
    const auto snapshot = DataManager::Load<UserFriendFishTankInfo>(
        DataPath::USER_DATA_FRIEND_FISH_TANK_BYTES, SnapshotName(userId), AllEnum::SerializaedType::Normal);
    if (snapshot) {
        snapshot->LastLoadInfoTime = snapshot->LastModifyTime;
    }
    return snapshot;
}

void UserFriendFishTankInfoData::SaveUserFriendFishTankInfo(
    std::shared_ptr<UserFriendFishTankInfo> userFriendFishTankInfo) {
    m_UserFriendFishTankInfo = std::move(userFriendFishTankInfo);
    if (m_UserFriendFishTankInfo) {
        DataManager::Save(*m_UserFriendFishTankInfo, DataPath::USER_DATA_FRIEND_FISH_TANK_BYTES,
                          SnapshotName(m_UserFriendFishTankInfo->UserId), AllEnum::SerializaedType::Normal);
    }
}

}  // namespace marlune
