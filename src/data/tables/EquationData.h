// The coefficients of the game's formulas, read once when the table is made, and the formulas themselves. A formula
// whose coefficients are missing logs an error and gives 0.
#pragma once

#include <map>

#include "data/storage/DataManager.h"

namespace marlune {

struct EquationBaseInfo {
    static constexpr std::string_view kTypeName = "EquationBaseInfo";

    std::string EquationKey;
    std::vector<float> CoefficientKList;

    void ListFields(FieldList& fields);
};

class EquationData {
public:
    explicit EquationData(DataSource source = DataSource::PersistentFirst);

    std::shared_ptr<const EquationBaseInfo> GetEquationBaseInfo(const std::string& equationKey) const;
    std::shared_ptr<std::vector<EquationBaseInfo>> ReadAllEquationBaseInfo() const;
    void SaveALLEquationBaseInfo(const std::vector<EquationBaseInfo>& list) const;

    // A fish's fighting capacity.
    int GetUpdFightingCapacity(int rareRatioLevel, int startFightingCapacity, int fishLevel, int advancedNum) const;
    // The capacity that a level asks of the line-up.
    int GetLevelFightingCapacity(int levelId, int seaId) const;
    // The growth points that one level of a fish takes.
    int GetFishExpValue(int level) const;
    AllEnum::FightingCapacityStatus GetFightingCapacityStatus(int curFcTotal, int levelId, int seaId) const;

private:
    // Empty unless the formula has at least this many.
    std::vector<float> Coefficients(const std::string& key, std::size_t count) const;

    DataSource m_Source;
    std::map<std::string, std::shared_ptr<const EquationBaseInfo>> m_EquationBaseInfoDic;
};

}  // namespace marlune
