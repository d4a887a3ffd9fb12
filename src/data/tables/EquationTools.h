// The formulas of EquationData, over the game's own tables.
#pragma once

#include "data/DataEnums.h"

namespace marlune {

struct EquationTools {
    static int GetUpdFightingCapacity(int rareRatioLevel, int startFightingCapacity, int fishLevel, int advancedNum);
    static int GetLevelFightingCapacity(int levelId, int seaId);
    static int GetFishExpValue(int level);
    static AllEnum::FightingCapacityStatus GetFightingCapacityStatus(int curFcTotal, int levelId, int seaId);
};

}  // namespace marlune
