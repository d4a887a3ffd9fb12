// The levels: a layout file and a condition file each. Level ids run on across the sea areas.
#pragma once

#include "data/tables/LevelConditionInfo.h"
#include "data/tables/LevelLayoutInfo.h"
#include "data/tables/RecordFiles.h"

namespace marlune {

class LevelData {
public:
    explicit LevelData(DataSource source = DataSource::PersistentFirst);

    std::shared_ptr<const LevelLayoutInfo> GetLevelLayoutInfo(int levelId);
    std::shared_ptr<LevelLayoutInfo> ReadLevelLayoutInfo(int levelId) const;
    void SaveLevelLayoutInfo(const LevelLayoutInfo& record) const;

    std::shared_ptr<const LevelConditionInfo> GetLevelConditionInfo(int levelId);
    std::shared_ptr<LevelConditionInfo> ReadLevelConditionInfo(int levelId) const;
    void SaveLevelConditionInfo(const LevelConditionInfo& record) const;

private:
    RecordFiles<LevelLayoutInfo> m_LevelLayoutInfos;
    RecordFiles<LevelConditionInfo> m_LevelConditionInfos;
};

}  // namespace marlune
