/*
 * Keeps the fish calls in one cached record and hands out either the whole record or a single call
 * by its id. GetUserAllFishCallInfo gives the cache a reader to load the record with, while
 * GetUserFishCallInfo passes none, so load or update the record before looking up one call. A new
 * record goes in through Hold, and saving it is a separate call.
 */
#include "data/player/UserAllFishCallData.h"

#include "data/storage/RecordFields.h"

namespace marlune {

void UserFishCallInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, SoleId, FishCallType, FinishTime, RewardId, CallingFishSoleId, RewardIsReceive,
                   LastModifyTime, LastLoadInfoTime);
}

void UserAllFishCallInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, UserFishCallInfoList, LastModifyTime, LastLoadInfoTime);
}

std::shared_ptr<UserAllFishCallInfo> UserAllFishCallData::GetUserAllFishCallInfo() {
    return userAllFishCallInfo.Get([this] { return ReadUserAllFishCallInfo(); });
}

std::shared_ptr<UserAllFishCallInfo> UserAllFishCallData::ReadUserAllFishCallInfo() const {
    return userAllFishCallInfo.ReadStamped();
}

void UserAllFishCallData::SaveUserAllFishCallInfo() {
    userAllFishCallInfo.SaveIfChanged("用户小鱼召唤信息  ");
}

void UserAllFishCallData::UpdateUserFishCallInfo(std::shared_ptr<UserAllFishCallInfo> record) {
    userAllFishCallInfo.Hold(std::move(record));
}

std::shared_ptr<UserFishCallInfo> UserAllFishCallData::GetUserFishCallInfo(int soleId) const {
    return userAllFishCallInfo.Find(&UserAllFishCallInfo::UserFishCallInfoList, &UserFishCallInfo::SoleId, soleId);
}

}  // namespace marlune
