/*
 * Gives access to the magic towers' records through one table keyed by ID. The class adds no
 * checks of its own: lookups and saves go straight to the table.
 */
#include "data/tables/MagicTowerData.h"

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"

namespace marlune {

void MagicTowerBaseInfo::ListFields(FieldList& fields) {
    // A field added to the record has to be named here as well to be among the listed ones.
    MARLUNE_FIELDS(fields, ID, Name, Introduce, MaxLevel, ScoreExtraRate, ExperienceArr, MagicShellID,
                   MagicShellBlastID);
}

MagicTowerData::MagicTowerData(DataSource source)
    : m_MagicTowerBaseInfo_Dic(source, DataPath::MAGIC_TOWER_BASE_INFO_JSON, &MagicTowerBaseInfo::ID) {}

std::shared_ptr<const MagicTowerBaseInfo> MagicTowerData::GeMagicTowerBaseInfo(int magicTowerID) {
    return m_MagicTowerBaseInfo_Dic.Get(magicTowerID);
}

std::shared_ptr<MagicTowerBaseInfo> MagicTowerData::ReadMagicTowerBaseInfo(int magicTowerID) const {
    return m_MagicTowerBaseInfo_Dic.Read(magicTowerID);
}

// The record is filed under its own ID, so a copy with a new ID is saved as a separate tower.
void MagicTowerData::SaveMagicTowerBaseInfo(const MagicTowerBaseInfo& record) const {
    m_MagicTowerBaseInfo_Dic.Save(record, record.ID);
}

}  // namespace marlune
