// The sea areas: their levels, and the fish that a level draws from.
#pragma once

#include "data/tables/RecordFiles.h"

namespace marlune {

struct SeaAreaBaseInfo {
    static constexpr std::string_view kTypeName = "SeaAreaBaseInfo";

    int ID = 0;
    std::string Name;
    std::string Introduce;
    int LowestLevel = 0;
    int HighestLevel = 0;
    int TotalLevel = 0;
    int GameFishMax = 0;
    Array<int> RareRatioLevelArr;
    Array<int> RareRatioRateArr;              // the percentage of each of those rarities
    std::vector<Array<int>> SeaAreaFishList;  // the fish of rarity 3, of rarity 2, and the rest
    int OtherSeaAreaRate = 0;
    Array<int> OtherSeaAreaFishArr;

    void ListFields(FieldList& fields);
};

class SeaAreaData {
public:
    explicit SeaAreaData(DataSource source = DataSource::PersistentFirst);

    std::shared_ptr<const SeaAreaBaseInfo> GetSeaAreaBaseInfo(int seaAreaId);
    std::shared_ptr<SeaAreaBaseInfo> ReadSeaAreaBaseInfo(int seaAreaId) const;
    void SaveSeaAreaBaseInfo(const SeaAreaBaseInfo& record) const;

private:
    RecordFiles<SeaAreaBaseInfo> m_SeaAreaBaseInfo_Dic;
};

}  // namespace marlune
