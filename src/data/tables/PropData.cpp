/*
 * Gives access to the kinds of prop through one table keyed by PropTypeId, and checks that a
 * prop's price and, for scales, its links to a fish and a picture are usable.
 */
#include "data/tables/PropData.h"

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"

namespace marlune {

void PropBaseInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, PropTypeId, PropCategory, PropName, Introduce, CurrencyType, PorpPrice, RelateOtherId,
                   ScaleRare);
}

// A price of 0 passes. For the scales of fish kind 7, PropTypeId is kFishScaleBase + 7, so
// RelateOtherId must be 7 and ScaleRare from 1 to 4. For other props those two fields are not
// checked.
std::optional<std::string> PropBaseInfo::FindFault() const {
    if (PorpPrice < 0) {
        return "the prop has a price below 0";
    }
    // The scale screens find the fish, and so its rarity, through RelateOtherId.
    if (IsFishScale(PropTypeId) &&
        (RelateOtherId != PropTypeId - kFishScaleBase || ScaleRare < 1 || ScaleRare > kMostScaleRare)) {
        return "the scales name another kind of fish than their own, or a rarity without a picture";
    }
    return std::nullopt;
}

PropData::PropData(DataSource source)
    : m_PropBaseInfoDic(source, DataPath::PROP_BASE_INFO_JSON, &PropBaseInfo::PropTypeId) {}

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
