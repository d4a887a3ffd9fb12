// The sea areas: their levels, and the fish that a level draws from.
#pragma once

#include <optional>
#include <string>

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

    // A tank shows no more kinds than a level may name, and a list to draw from holds no more than there are fish.
    static constexpr int kMostTankKinds = 64;
    static constexpr std::size_t kMostInAList = 1'000;

    void ListFields(FieldList& fields);
    // What a level's tank could not be drawn from.
    std::optional<std::string> FindFault() const;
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
