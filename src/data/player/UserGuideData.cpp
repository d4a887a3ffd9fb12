#include "data/player/UserGuideData.h"

#include "data/storage/RecordFields.h"

namespace marlune {

void UserGuideInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, CurrGuideProcess, IsGuidOver, CompleteGuideList, LastModifyTime, LastLoadInfoTime);
}

bool UserGuideInfo::IsGuideComplete(int guideId) const {
    return std::ranges::find(CompleteGuideList, guideId) != CompleteGuideList.end();
}

std::shared_ptr<UserGuideInfo> UserGuideData::GetUserGuideInfo() {
    return m_UserGuideInfo.Get([this] { return ReadUserGuideInfo(); });
}

std::shared_ptr<UserGuideInfo> UserGuideData::ReadUserGuideInfo() const {
    return m_UserGuideInfo.ReadStamped();
}

void UserGuideData::SaveUserGuideInfo() {
    m_UserGuideInfo.SaveIfChanged("用户引导信息  ");
}

void UserGuideData::UpdateGuideUserInfo(std::shared_ptr<UserGuideInfo> record) {
    m_UserGuideInfo.Hold(std::move(record));
}

}  // namespace marlune
