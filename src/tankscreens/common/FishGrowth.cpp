/*
 * Adds up the table's growth points level by level, either to see how far a fish is into its level
 * or to find the level for a number of points.
 */
#include "tankscreens/common/FishGrowth.h"

#include "data/player/UserFishInfo.h"
#include "data/tables/EquationTools.h"
#include "engine/base/Saturating.h"

namespace marlune {
namespace {

// Far above any table's, so that a damaged record cannot keep a sum going.
constexpr int kHighestLevel = 1000;

}  // namespace

float GrowthShare(const UserFishInfo& fish, float growPoint) {
    std::int64_t passed = 0;
    for (int level = 1; level < std::min(fish.Level, kHighestLevel); ++level) {
        passed += EquationTools::GetFishExpValue(level);
    }
    // If levels 1 to 3 take 10, 20 and 30 points, a level 3 fish with 45 has passed 30 and fills
    // 0.5.
    return (growPoint - static_cast<float>(passed)) / static_cast<float>(EquationTools::GetFishExpValue(fish.Level));
}

int LevelAt(const UserFishInfo& fish, float growPoint) {
    int level = 1;
    const int lastLevel = std::min(fish.MaxLevel, kHighestLevel);
    // With the same steps, 30 points give level 3, as reaching a threshold exactly is enough.
    for (int needed = EquationTools::GetFishExpValue(1); level < lastLevel && needed <= growPoint;) {
        needed = SaturatingAdd(needed, EquationTools::GetFishExpValue(++level));
    }
    return level;
}

int FightingCapacityAt(const UserFishInfo& fish, int level, int advances) {
    return EquationTools::GetUpdFightingCapacity(fish.RareRatioLevel, fish.StartFightingCapacity, level, advances);
}

}  // namespace marlune
