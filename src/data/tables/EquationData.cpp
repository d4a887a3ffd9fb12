/*
 * Loads the formula coefficients into a map at construction and computes fighting capacities,
 * growth points and a status colour from them. Each formula asks Coefficients for its list by key,
 * with the smallest length it can work with, and takes an empty answer as failure. Float results
 * are rounded up to whole numbers on the way out. The map is filled only in the constructor, so
 * saved coefficients reach the formulas only through a new table.
 */
#include "data/tables/EquationData.h"

#include <cmath>

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"
#include "engine/base/Log.h"
#include "engine/base/Saturating.h"

namespace marlune {
namespace {

constexpr int kLastLevelWithoutDemand = 8;
constexpr double kNearlyEnough = 0.9;
constexpr double kShort = 0.8;

int CeilSaturated(float value) {
    // Rounding goes up before the conversion, so 10.2 becomes 11 and a fraction is never lost to
    // truncation.
    return SaturatingCast<int>(std::ceil(value));
}

std::string CapacityKey(int rareRatioLevel) {
    constexpr const char* kKeys[] = {"UpdFightingCapacity_N", "UpdFightingCapacity_R", "UpdFightingCapacity_SR",
                                     "UpdFightingCapacity_SSR"};
    // Levels count from 1 and the array from 0, so level 4 picks the last key. The range test
    // keeps any other level from indexing outside the array.
    return rareRatioLevel >= 1 && rareRatioLevel <= std::ssize(kKeys) ? kKeys[rareRatioLevel - 1] : "";
}

}  // namespace

void EquationBaseInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, EquationKey, CoefficientKList);
}

EquationData::EquationData(DataSource source) : m_Source(source) {
    const auto equations = ReadAllEquationBaseInfo();
    if (!equations) {
        Console::Error("读取公式文件信息错误");
        return;
    }
    for (const EquationBaseInfo& equation : *equations) {
        // When two rows share a key, emplace keeps the first and ignores the later one.
        m_EquationBaseInfoDic.emplace(equation.EquationKey, std::make_shared<const EquationBaseInfo>(equation));
    }
}

std::shared_ptr<const EquationBaseInfo> EquationData::GetEquationBaseInfo(const std::string& equationKey) const {
    const auto found = m_EquationBaseInfoDic.find(equationKey);
    if (found == m_EquationBaseInfoDic.end()) {
        Console::Error("获取公式信息错误 ： " + equationKey);
        return nullptr;
    }
    return found->second;
}

std::shared_ptr<std::vector<EquationBaseInfo>> EquationData::ReadAllEquationBaseInfo() const {
    return DataManager::Load<std::vector<EquationBaseInfo>>(
        DataPath::EQUATION_BASE_INFO_JSON, EquationBaseInfo::kTypeName, AllEnum::SerializaedType::Json, m_Source);
}

void EquationData::SaveALLEquationBaseInfo(const std::vector<EquationBaseInfo>& list) const {
    DataManager::Save(list, DataPath::EQUATION_BASE_INFO_JSON, EquationBaseInfo::kTypeName,
                      AllEnum::SerializaedType::Json);
}

// Hands back the whole list, which may be longer than count. Callers test only for empty before
// indexing, so count must cover the highest index they use: 5 for k[4].
std::vector<float> EquationData::Coefficients(const std::string& key, std::size_t count) const {
    const auto equation = GetEquationBaseInfo(key);
    if (!equation || equation->CoefficientKList.size() < count) {
        Console::Error(key + "  公式获取参数不对");
        return {};
    }
    return equation->CoefficientKList;
}

int EquationData::GetUpdFightingCapacity(int rareRatioLevel, int startFightingCapacity, int fishLevel,
                                         int advancedNum) const {
    const std::vector<float> k = Coefficients(CapacityKey(rareRatioLevel), 5);
    if (k.empty()) {
        return 0;
    }
    const float start = static_cast<float>(startFightingCapacity);
    const std::int64_t levelsPerStep = SaturatingCast<int>(k[2]);
    // Whole steps only: level 25 with 10 levels per step gives 2. A step size of 0 adds no steps,
    // as an integer division by it would be undefined.
    const std::int64_t steps = levelsPerStep == 0 ? 0 : fishLevel / levelsPerStep;
    const float fromLevel = (static_cast<float>(fishLevel) / k[0] + k[1]) * start;
    const float fromSteps = static_cast<float>(steps) / k[3] * start;
    // The product is taken in 64 bits, since 50000 advances times 100000 would overflow an int
    // before the conversion to float.
    const float fromAdvances = static_cast<float>(std::int64_t{advancedNum} * startFightingCapacity) / k[4];
    return CeilSaturated(fromLevel + fromSteps + fromAdvances);
}

int EquationData::GetLevelFightingCapacity(int levelId, int seaId) const {
    const std::vector<float> k = Coefficients("LevelFightingCapacity", 3);
    if (k.empty()) {
        return 0;
    }
    const float depth = static_cast<float>(std::int64_t{levelId} + seaId);
    // With coefficients 2, 1 and 10, level 9 in sea 5 has depth 14 and factor 1.5, so it asks for
    // 2 * 1.5 * 14 = 42.
    return CeilSaturated(k[0] * ((k[1] + static_cast<float>(seaId) / k[2]) * depth));
}

int EquationData::GetFishExpValue(int level) const {
    const std::vector<float> k = Coefficients("FishExpValue", 2);
    return k.empty() ? 0 : CeilSaturated(k[0] * static_cast<float>(level) + k[1]);
}

AllEnum::FightingCapacityStatus EquationData::GetFightingCapacityStatus(int curFcTotal, int levelId, int seaId) const {
    using enum AllEnum::FightingCapacityStatus;
    // Levels up to 8 skip the formula. A required capacity of 0, which a failed coefficient lookup
    // also gives, counts as green and never reaches the division below.
    const int required = levelId <= kLastLevelWithoutDemand ? 0 : GetLevelFightingCapacity(levelId, seaId);
    if (required == 0) {
        return FCS_GreenStatus;
    }
    // The ratio is a float and the limits are doubles, so exactly nine tenths falls just short of the first limit.
    const double ratio = static_cast<float>(curFcTotal) / static_cast<float>(required);
    if (ratio >= 1) {
        return FCS_GreenStatus;
    }
    // Out of a required 100, a total of 95 lands here, 85 gives the second yellow and 79 gives
    // red.
    if (ratio >= kNearlyEnough) {
        return FCS_YellowStatus_1;
    }
    return ratio >= kShort ? FCS_YellowStatus_2 : FCS_RedStatus;
}

}  // namespace marlune
