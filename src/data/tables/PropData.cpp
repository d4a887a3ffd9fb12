#include "data/tables/PropData.h"

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"

namespace marlune {

void PropBaseInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, PropTypeId, PropCategory, PropName, Introduce, CurrencyType, PorpPrice, RelateOtherId,
                   ScaleRare);
}

PropData::PropData(DataSource source) : m_PropBaseInfoDic(source, DataPath::PROP_BASE_INFO_JSON) {}

std::shared_ptr<const PropBaseInfo> PropData::GetPropBaseInfo(int propId) {
    return m_PropBaseInfoDic.Get(propId);
}

std::shared_ptr<PropBaseInfo> PropData::ReadPropBaseInfo(int propId) const {
    return m_PropBaseInfoDic.Read(propId);
}

void PropData::SavePropBaseInfo(const PropBaseInfo& record) const {
    m_PropBaseInfoDic.Save(record, record.PropTypeId);
}

}  // namespace marlune
