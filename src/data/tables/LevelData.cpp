/*
 * Keeps two tables for the levels, one of layouts and one of conditions, both keyed by LevelID.
 * The two halves of a level are fetched and saved separately, so a change to both needs two saves.
 */
#include "data/tables/LevelData.h"

#include "data/storage/DataPath.h"

namespace marlune {

// Both tables get the same source, path constant and serialization type, so they differ only in
// their record type and its key.
LevelData::LevelData(DataSource source)
    : m_LevelLayoutInfos(source, DataPath::LEVEL_INFO_BYTE, &LevelLayoutInfo::LevelID,
                         AllEnum::SerializaedType::Normal),
      m_LevelConditionInfos(source, DataPath::LEVEL_INFO_BYTE, &LevelConditionInfo::LevelID,
                            AllEnum::SerializaedType::Normal) {}

std::shared_ptr<const LevelLayoutInfo> LevelData::GetLevelLayoutInfo(int levelId) {
    return m_LevelLayoutInfos.Get(levelId);
}

std::shared_ptr<LevelLayoutInfo> LevelData::ReadLevelLayoutInfo(int levelId) const {
    return m_LevelLayoutInfos.Read(levelId);
}

// The id comes from the record, so changing LevelID before saving files it under another level.
void LevelData::SaveLevelLayoutInfo(const LevelLayoutInfo& record) const {
    m_LevelLayoutInfos.Save(record, record.LevelID);
}

std::shared_ptr<const LevelConditionInfo> LevelData::GetLevelConditionInfo(int levelId) {
    return m_LevelConditionInfos.Get(levelId);
}

std::shared_ptr<LevelConditionInfo> LevelData::ReadLevelConditionInfo(int levelId) const {
    return m_LevelConditionInfos.Read(levelId);
}

void LevelData::SaveLevelConditionInfo(const LevelConditionInfo& record) const {
    m_LevelConditionInfos.Save(record, record.LevelID);
}

}  // namespace marlune
