#include "tankscreens/common/FishGrowth.h"

#include "data/player/UserFishInfo.h"
#include "data/tables/EquationTools.h"

namespace marlune {

float GrowthShare(const UserFishInfo& fish, float growPoint) {
    int passed = 0;
    for (int level = 1; level < fish.Level; ++level) {
        passed += EquationTools::GetFishExpValue(level);
    }
    return (growPoint - static_cast<float>(passed)) / static_cast<float>(EquationTools::GetFishExpValue(fish.Level));
}

int LevelAt(const UserFishInfo& fish, float growPoint) {
    int level = 1;
    for (int needed = EquationTools::GetFishExpValue(1); level < fish.MaxLevel && needed <= growPoint;) {
        needed += EquationTools::GetFishExpValue(++level);
    }
    return level;
}

int FightingCapacityAt(const UserFishInfo& fish, int level, int advances) {
    return EquationTools::GetUpdFightingCapacity(fish.RareRatioLevel, fish.StartFightingCapacity, level, advances);
}

}  // namespace marlune
