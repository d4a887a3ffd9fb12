// The magic towers.
#pragma once

#include "data/tables/RecordFiles.h"

namespace marlune {

// One tower's record. A new one has zeros and empty texts and arrays, and ID is the key that the
// table finds it by.
struct MagicTowerBaseInfo {
    static constexpr std::string_view kTypeName = "MagicTowerBaseInfo";

    int ID = 0;
    std::string Name;
    std::string Introduce;
    int MaxLevel = 0;
    Array<float> ScoreExtraRate;
    Array<float> ExperienceArr;
    int MagicShellID = 0;
    int MagicShellBlastID = 0;

    void ListFields(FieldList& fields);
};

class MagicTowerData {
public:
    explicit MagicTowerData(DataSource source = DataSource::PersistentFirst);

    // Gives a record that callers can only look at; to edit one, take it from
    // ReadMagicTowerBaseInfo and hand it to SaveMagicTowerBaseInfo.
    std::shared_ptr<const MagicTowerBaseInfo> GeMagicTowerBaseInfo(int magicTowerID);
    std::shared_ptr<MagicTowerBaseInfo> ReadMagicTowerBaseInfo(int magicTowerID) const;
    void SaveMagicTowerBaseInfo(const MagicTowerBaseInfo& record) const;

private:
    RecordFiles<MagicTowerBaseInfo> m_MagicTowerBaseInfo_Dic;
};

}  // namespace marlune
