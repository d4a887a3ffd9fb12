// One reader for each of the designers' tables, made when it is first asked for. A getter gives null for an id that its
// table lacks. The game shares one set, ModelDataRoot; a server thread makes its own, as a set is not safe to share
// between threads.
#pragma once

#include "data/tables/AccessoryData.h"
#include "data/tables/DiaryData.h"
#include "data/tables/EquationData.h"
#include "data/tables/FishData.h"
#include "data/tables/FishTankData.h"
#include "data/tables/FishTankExpansionData.h"
#include "data/tables/FodderData.h"
#include "data/tables/GuideData.h"
#include "data/tables/LanguageData.h"
#include "data/tables/LevelData.h"
#include "data/tables/MagicTowerData.h"
#include "data/tables/MapData.h"
#include "data/tables/PropData.h"
#include "data/tables/SeaAreaData.h"

namespace marlune {

class GameTables {
public:
    explicit GameTables(DataSource source = DataSource::PersistentFirst) : m_Source(source) {}

    FishData& GetFishData();
    LevelData& GetLevelData();
    MagicTowerData& GetMagicTowerData();
    FishTankData& GetFishTankData();
    AccessoryData& GetAccessoryData();
    SeaAreaData& GetSeaAreaData();
    FodderData& GetFodderData();
    MapData& GetMapData();
    PropData& GetPropData();
    DiaryData& GetDiaryData();
    GuideData& GetGuideData();
    FishTankExpansionData& GetFishTankExpansionData();
    LanguageData& GetLanguageData();
    EquationData& GetEquationData();

private:
    DataSource m_Source;
    std::optional<FishData> m_FishData;
    std::optional<LevelData> m_LevelData;
    std::optional<MagicTowerData> m_MagicTowerData;
    std::optional<FishTankData> m_FishTankData;
    std::optional<AccessoryData> m_AccessoryData;
    std::optional<SeaAreaData> m_SeaAreaData;
    std::optional<FodderData> m_FodderData;
    std::optional<MapData> m_MapData;
    std::optional<PropData> m_PropData;
    std::optional<DiaryData> m_DiaryData;
    std::optional<GuideData> m_GuideData;
    std::optional<FishTankExpansionData> m_FishTankExpansionData;
    std::optional<LanguageData> m_LanguageData;
    std::optional<EquationData> m_EquationData;
};

}  // namespace marlune
