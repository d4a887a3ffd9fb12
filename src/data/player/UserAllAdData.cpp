/*
 * Keeps the ad counters in one CachedRecord and finds one of them by its type. The first
 * GetUserAllAdInfo loads the file or starts an empty record, and a look-up searches only what is
 * held by then.
 */
#include "data/player/UserAllAdData.h"

#include "data/storage/RecordFields.h"

namespace marlune {

void UserAdInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, adTypeTime, CurTime, MaxTime, date, LastModifyTime);
}

void UserAllAdInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, userAdInfoList, LastModifyTime, LastLoadInfoTime);
}

std::shared_ptr<UserAllAdInfo> UserAllAdData::GetUserAllAdInfo() {
    return userAllAdInfo.Get([this] { return ReadAllUserAdInfo(); });
}

std::shared_ptr<UserAllAdInfo> UserAllAdData::ReadAllUserAdInfo() const {
    // Does not set LastLoadInfoTime to the version read, as ReadStamped would. Saving here goes by
    // SaveAlways, which compares no stamps.
    return userAllAdInfo.ReadFile();
}

void UserAllAdData::SaveAllUserAdInfo() {
    userAllAdInfo.SaveAlways();
}

void UserAllAdData::UpdateUserAllAdInfo(std::shared_ptr<UserAllAdInfo> record) {
    userAllAdInfo.Hold(std::move(record));
}

std::shared_ptr<UserAdInfo> UserAllAdData::GetUserAdInfo(AllEnum::AdTypeTime adTypeTime) const {
    // Null before a record is held, and also for a type without a counter, so callers have to
    // check.
    return userAllAdInfo.Find(&UserAllAdInfo::userAdInfoList, &UserAdInfo::adTypeTime, adTypeTime);
}

}  // namespace marlune
