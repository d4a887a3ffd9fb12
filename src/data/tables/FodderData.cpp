/*
 * Passes food lookups, reads and saves to a record store keyed by ID, and checks the growth that a
 * portion adds.
 */
#include "data/tables/FodderData.h"

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"

namespace marlune {

void FodderBaseInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, ID, Name, Introduce, CurrencyType, BuyMoney, AddSatiationTime, GropPerSecond);
}

std::optional<std::string> FodderBaseInfo::FindFault() const {
    // With a 32-bit int the limit is 2147483647 / 999 = 2149633. At that value 999 portions add
    // 2147483367, which still fits; one point more per portion would overflow.
    if (AddSatiationTime <= 0 || AddSatiationTime > kMostGrowth) {
        return "a portion adds no growth, or more than the most portions could add up to";
    }
    return std::nullopt;
}

FodderData::FodderData(DataSource source)
    : m_FodderBaseInfo_Dic(source, DataPath::FODDER_BASE_INFO_JSON, &FodderBaseInfo::ID) {}

std::shared_ptr<const FodderBaseInfo> FodderData::GetFodderBaseInfo(int fodderId) {
    return m_FodderBaseInfo_Dic.Get(fodderId);
}

std::shared_ptr<FodderBaseInfo> FodderData::ReadFodderBaseInfo(int fodderId) const {
    return m_FodderBaseInfo_Dic.Read(fodderId);
}

void FodderData::SaveFishBaseInfo(const FodderBaseInfo& record) const {
    m_FodderBaseInfo_Dic.Save(record, record.ID);
}

}  // namespace marlune
