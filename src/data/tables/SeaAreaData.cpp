/*
 * Caches sea area records, one file per area, and tests whether a level could draw its tank from
 * one. GetSeaAreaBaseInfo shares the cached, read-only record, while ReadSeaAreaBaseInfo reads the
 * file anew and hands out an object the caller may change. Saving does not touch the cache, so an
 * area that was fetched before keeps its old values for later Get calls.
 */
#include "data/tables/SeaAreaData.h"

#include <algorithm>

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"

namespace marlune {

void SeaAreaBaseInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, ID, Name, Introduce, LowestLevel, HighestLevel, TotalLevel, GameFishMax, RareRatioLevelArr,
                   RareRatioRateArr, SeaAreaFishList, OtherSeaAreaRate, OtherSeaAreaFishArr);
}

std::optional<std::string> SeaAreaBaseInfo::FindFault() const {
    const auto isPercent = [](int value) { return value >= 0 && value <= 100; };
    if (GameFishMax <= 0 || GameFishMax > kMostTankKinds) {
        return "the tank holds no fish, or more kinds than it can show";
    }
    // The two arrays run in parallel, so a rate without its level is as much a fault as a rate of
    // 101.
    if (RareRatioRateArr.size() != RareRatioLevelArr.size() || !std::ranges::all_of(RareRatioRateArr, isPercent) ||
        !isPercent(OtherSeaAreaRate)) {
        return "a rarity has no percentage, or one beyond 0 to 100";
    }
    const auto isList = [](const Array<int>& fish) { return !fish.empty() && fish.size() <= kMostInAList; };
    // Only the list of other areas' fish may be empty, and only while its rate is 0: an empty list
    // with a rate of 5 is refused.
    if (SeaAreaFishList.size() != 3 || !std::ranges::all_of(SeaAreaFishList, isList) ||
        !(isList(OtherSeaAreaFishArr) || (OtherSeaAreaFishArr.empty() && OtherSeaAreaRate == 0))) {
        return "a list of fish to draw from is missing, empty or too long";
    }
    return std::nullopt;
}

SeaAreaData::SeaAreaData(DataSource source)
    : m_SeaAreaBaseInfo_Dic(source, DataPath::SEA_AREA_BASE_INFO_JSON, &SeaAreaBaseInfo::ID) {}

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
