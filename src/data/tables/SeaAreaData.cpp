#include "data/tables/SeaAreaData.h"

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"

namespace marlune {

void SeaAreaBaseInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, ID, Name, Introduce, LowestLevel, HighestLevel, TotalLevel, GameFishMax, RareRatioLevelArr,
                   RareRatioRateArr, SeaAreaFishList, OtherSeaAreaRate, OtherSeaAreaFishArr);
}

SeaAreaData::SeaAreaData(DataSource source) : m_SeaAreaBaseInfo_Dic(source, DataPath::SEA_AREA_BASE_INFO_JSON) {}

std::shared_ptr<const SeaAreaBaseInfo> SeaAreaData::GetSeaAreaBaseInfo(int seaAreaId) {
    return m_SeaAreaBaseInfo_Dic.Get(seaAreaId);
}

std::shared_ptr<SeaAreaBaseInfo> SeaAreaData::ReadSeaAreaBaseInfo(int seaAreaId) const {
    return m_SeaAreaBaseInfo_Dic.Read(seaAreaId);
}

void SeaAreaData::SaveSeaAreaBaseInfo(const SeaAreaBaseInfo& record) const {
    m_SeaAreaBaseInfo_Dic.Save(record, record.ID);
}

}  // namespace marlune
