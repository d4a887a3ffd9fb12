/*
 * Finds accessory kinds by id in numbered JSON pages. A lookup turns the id into a page number,
 * and m_AccessoryBaseInfo_Dic gets a reader to load that page with. Reading and saving build the
 * file name in the same way, so a saved page is found again.
 */
#include "data/tables/AccessoryData.h"

#include <cmath>

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"

namespace marlune {
namespace {

using Pages = RecordPages<AccessoryBaseInfo, &AccessoryBaseInfo::AccessoryId>;

// A float, so that the division in PageOf keeps its fraction: 21 / 20 gives 1.05, which rounds up
// to page 2, while 20 stays on page 1.
constexpr float kPageSize = 20;

int PageOf(int accId) {
    return static_cast<int>(std::ceil(static_cast<float>(accId) / kPageSize));
}

std::string PageName(int page) {
    return "AccessoryBaseInfo_" + std::to_string(page);
}

}  // namespace

void AccessoryBaseInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, AccessoryId, Name, Introduce, SeaAreaId, DecorationDegrees, ProduceGoldNum, AccEffect,
                   LockLevel, MaxLevel, UnLockLevel, UnLockLevelValue, EffectValue, AccBuyType, AccBuyValue);
}

std::shared_ptr<const AccessoryBaseInfo> AccessoryData::GetAccessoryBaseInfo(int accId) {
    return m_AccessoryBaseInfo_Dic.Get(accId, PageOf(accId), [&] { return ReadAccessoryBaseInfo(accId); });
}

std::shared_ptr<std::vector<AccessoryBaseInfo>> AccessoryData::ReadAccessoryBaseInfo(int accId) const {
    const int page = PageOf(accId);
    return DataManager::Load<std::vector<AccessoryBaseInfo>>(DataPath::FISH_TANK_ACCESSORY_BASE_INFO_JSON,
                                                             PageName(page), AllEnum::SerializaedType::Json, m_Source,
                                                             Pages::PageOnly(page, PageOf));
}

// The area number is used as the page without PageOf, so the list for area 2 should hold ids 21 to
// 40; lookups seek other ids on other pages.
void AccessoryData::SaveAccessoryBaseInfo(int seaAreaId, const std::vector<AccessoryBaseInfo>& list) const {
    DataManager::Save(list, DataPath::FISH_TANK_ACCESSORY_BASE_INFO_JSON, PageName(seaAreaId),
                      AllEnum::SerializaedType::Json);
}

}  // namespace marlune
