/*
 * Creates each table reader on the first call to its getter and returns the same object
 * afterwards. All readers get the source stored in the set, and they live inside it, so a returned
 * reference must not outlive the GameTables.
 */
#include "data/tables/GameTables.h"

namespace marlune {
namespace {

template <class Reader>
Reader& MadeOnce(std::optional<Reader>& reader, DataSource source) {
    // Nothing locks between the test and the emplace, so two threads must not ask the same set at
    // once.
    return reader ? *reader : reader.emplace(source);
}

}  // namespace

FishData& GameTables::GetFishData() {
    return MadeOnce(m_FishData, m_Source);
}

LevelData& GameTables::GetLevelData() {
    return MadeOnce(m_LevelData, m_Source);
}

MagicTowerData& GameTables::GetMagicTowerData() {
    return MadeOnce(m_MagicTowerData, m_Source);
}

FishTankData& GameTables::GetFishTankData() {
    return MadeOnce(m_FishTankData, m_Source);
}

AccessoryData& GameTables::GetAccessoryData() {
    return MadeOnce(m_AccessoryData, m_Source);
}

SeaAreaData& GameTables::GetSeaAreaData() {
    return MadeOnce(m_SeaAreaData, m_Source);
}

FodderData& GameTables::GetFodderData() {
    return MadeOnce(m_FodderData, m_Source);
}

MapData& GameTables::GetMapData() {
    return MadeOnce(m_MapData, m_Source);
}

PropData& GameTables::GetPropData() {
    return MadeOnce(m_PropData, m_Source);
}

DiaryData& GameTables::GetDiaryData() {
    return MadeOnce(m_DiaryData, m_Source);
}

GuideData& GameTables::GetGuideData() {
    return MadeOnce(m_GuideData, m_Source);
}

FishTankExpansionData& GameTables::GetFishTankExpansionData() {
    return MadeOnce(m_FishTankExpansionData, m_Source);
}

LanguageData& GameTables::GetLanguageData() {
    return MadeOnce(m_LanguageData, m_Source);
}

// The first call loads the coefficient file straight away, as the EquationData constructor does
// so. If that load fails, the empty table is kept and later calls do not retry.
EquationData& GameTables::GetEquationData() {
    return MadeOnce(m_EquationData, m_Source);
}

}  // namespace marlune
