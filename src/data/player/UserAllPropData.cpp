/*
 * Keeps the player's props in one cached record and decides when a stack of fish scales may show
 * its red dot. The number of scales that make a fish comes from the fish tables, by way of
 * RelateOtherId.
 */
#include "data/player/UserAllPropData.h"

#include "data/player/UserDataRoot.h"
#include "data/storage/RecordFields.h"
#include "data/tables/ModelDataRoot.h"

namespace marlune {

void UserPropInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, PropSoleId, PropTypeId, PropCategory, PropNum, PropName, Introduce, RelateOtherId,
                   IsModifyMessage, isMessage, FirstGetTime, scaleRare, LastModifyTime, LastLoadInfoTime);
}

// Copies only what describes the kind. The ids, the number and the stamps keep their defaults, so
// the caller has to fill them in, PropTypeId above all, since GetUserPropInfo searches by it.
UserPropInfo::UserPropInfo(const PropBaseInfo& kind)
    : PropCategory(kind.PropCategory),
      PropName(kind.PropName),
      Introduce(kind.Introduce),
      RelateOtherId(kind.RelateOtherId),
      scaleRare(kind.ScaleRare) {}

void UserPropInfo::SetIsMessage(bool value) {
    if (!IsModifyMessage) {
        return;
    }
    isMessage = value;
    // Only raising is passed on. Lowering this dot leaves the player's scale dot up, as other
    // stacks may still need it.
    if (value) {
        UserDataRoot::Instance().GetUserData().GetUserInfo()->SetScaleMessage(true);
    }
}

// Only ever sets the flag. With 30 scales needed, a stack of 30 sets it and a stack of 31 leaves
// it as it was.
void UserPropInfo::CheckIsModifyMessage() {
    if (const std::optional<int> needed = ScalesPerFish(); needed && PropNum <= *needed) {
        IsModifyMessage = true;
    }
}

std::optional<int> UserPropInfo::ScalesPerFish() const {
    constexpr int kByRarity[] = {10, 30, 50, 100};
    const auto fish = ModelDataRoot::Instance().GetFishData().GetFishBaseInfo(RelateOtherId);
    // Rarities count from 1, so 1 to 4 give 10, 30, 50 and 100. Anything else would index outside
    // the table.
    if (!fish || fish->RareRatioLevel < 1 || fish->RareRatioLevel > std::ssize(kByRarity)) {
        return std::nullopt;
    }
    return kByRarity[fish->RareRatioLevel - 1];
}

void UserAllPropInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, UserPropInfoList, LastModifyTime, LastLoadInfoTime);
}

std::shared_ptr<UserAllPropInfo> UserAllPropData::GetUserAllPropInfo() {
    return m_UserAllPropInfo.Get([this] { return ReadUserAllPropInfo(); });
}

std::shared_ptr<UserAllPropInfo> UserAllPropData::ReadUserAllPropInfo() const {
    return m_UserAllPropInfo.ReadStamped();
}

void UserAllPropData::SaveAllPropInfo() {
    m_UserAllPropInfo.SaveIfChanged("用户道具信息  ");
}

void UserAllPropData::UpdateAllPropInfo(std::shared_ptr<UserAllPropInfo> record) {
    m_UserAllPropInfo.Hold(std::move(record));
}

std::shared_ptr<UserPropInfo> UserAllPropData::GetUserPropInfo(int propTypeId) const {
    return m_UserAllPropInfo.Find(&UserAllPropInfo::UserPropInfoList, &UserPropInfo::PropTypeId, propTypeId);
}

}  // namespace marlune
