/*
 * Forwards each formula to the equation table of the shared ModelDataRoot, so that callers need
 * not hold a table themselves.
 */
#include "data/tables/EquationTools.h"

#include "data/tables/ModelDataRoot.h"

namespace marlune {
namespace {

// The reference is asked for on every call and not stored. It belongs to the shared set, so a
// thread with its own GameTables should use the EquationData from there instead.
const EquationData& Equations() {
    return ModelDataRoot::Instance().GetEquationData();
}

}  // namespace

int EquationTools::GetUpdFightingCapacity(int rareRatioLevel, int startFightingCapacity, int fishLevel,
                                          int advancedNum) {
    return Equations().GetUpdFightingCapacity(rareRatioLevel, startFightingCapacity, fishLevel, advancedNum);
}

int EquationTools::GetLevelFightingCapacity(int levelId, int seaId) {
    return Equations().GetLevelFightingCapacity(levelId, seaId);
}

int EquationTools::GetFishExpValue(int level) {
    return Equations().GetFishExpValue(level);
}

AllEnum::FightingCapacityStatus EquationTools::GetFightingCapacityStatus(int curFcTotal, int levelId, int seaId) {
    return Equations().GetFightingCapacityStatus(curFcTotal, levelId, seaId);
}

}  // namespace marlune
