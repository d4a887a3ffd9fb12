/*
 * Keeps the player's tanks and the account-wide effects in one cached record. A new record is held
 * and then announced to the client, while saving is a call of its own. Single tanks are found by
 * id, in the held record or in one that the caller brings.
 */
#include "data/player/UserAllFishTankData.h"

#include "core/Messaging.h"
#include "data/storage/RecordFields.h"

namespace marlune {

void UserAllFishTankInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, FishTankInfoList, FishTankEffTypeList, FishTankEffTypeListValue, CallType, CallTime,
                   FishIsReceive, CallSecond, CallRewardId, LastModifyTime, LastLoadInfoTime);
}

// The two lists run in parallel: a type found at index 2 takes its value from index 2. The first
// match counts if a type is listed twice. Each type needs a value, since at() throws when the
// value list is shorter.
float UserAllFishTankInfo::GetAccEffectValue(AllEnum::FishTankEffectType fishTankEffectType) const {
    const auto found = std::ranges::find(FishTankEffTypeList, fishTankEffectType);
    return found == FishTankEffTypeList.end() ? 0 : FishTankEffTypeListValue.at(found - FishTankEffTypeList.begin());
}

std::shared_ptr<UserAllFishTankInfo> UserAllFishTankData::GetUserAllFishTankInfo() {
    return m_UserAllFishTankInfo.Get([this] { return ReadUserInfo(); });
}

std::shared_ptr<UserAllFishTankInfo> UserAllFishTankData::ReadUserInfo() const {
    return m_UserAllFishTankInfo.ReadStamped();
}

void UserAllFishTankData::SaveAllFishTankInfo() {
    m_UserAllFishTankInfo.SaveIfChanged("用户鱼缸信息  ");
}

void UserAllFishTankData::UpdateAllFishTankInfo(std::shared_ptr<UserAllFishTankInfo> record) {
    // Held before the message is posted, so that whatever answers it finds the new record.
    m_UserAllFishTankInfo.Hold(std::move(record));
    PostToClient(GameMessageDefine::Update_Main_Scene_Message_Msg);
}

std::shared_ptr<UserFishTankInfo> UserAllFishTankData::GetUserFishTankInfo(int fishTanklId) const {
    return m_UserAllFishTankInfo.Find(&UserAllFishTankInfo::FishTankInfoList, &UserFishTankInfo::FishTankID,
                                      fishTanklId);
}

// Searches the record passed in, not the store's own, and gives null for a null record.
std::shared_ptr<UserFishTankInfo> UserAllFishTankData::FindUserFishTankInfo(
    int fishTankId, const std::shared_ptr<UserAllFishTankInfo>& uafti) {
    return uafti ? FindRecord(uafti->FishTankInfoList, &UserFishTankInfo::FishTankID, fishTankId) : nullptr;
}

}  // namespace marlune
