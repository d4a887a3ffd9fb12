#include "data/tables/GuideData.h"

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"

namespace marlune {

void GuideBaseInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, GuideId, GuideProgress, IntoNextGuide, ProGuideId, NextGuideId, DialogPfbPath, DialogMsgList,
                   IsCanSkipDialog, DialogPosType, GuideType, GuideUIPath, GuideObj_1, GuideObj_2, GuideObj_3_List);
}

GuideData::GuideData(DataSource source) : m_GuideBaseInfo_Dic(source, DataPath::GAME_GUIDE_BASE_INFO_JSON) {}

std::shared_ptr<const GuideBaseInfo> GuideData::GetGuideBaseInfo(int guideId) {
    return m_GuideBaseInfo_Dic.Get(guideId);
}

std::shared_ptr<GuideBaseInfo> GuideData::ReadGuideBaseInfo(int guideId) const {
    return m_GuideBaseInfo_Dic.Read(guideId);
}

void GuideData::SaveGuideBaseInfo(const GuideBaseInfo& record) const {
    m_GuideBaseInfo_Dic.Save(record, record.GuideId);
}

}  // namespace marlune
