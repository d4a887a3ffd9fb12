// Works out from a fish's growth points where it stands, and where more fodder would take it.
#pragma once

namespace marlune {

struct UserFishInfo;

// How much of its present level these points fill; above 1 when they reach the next.
float GrowthShare(const UserFishInfo& fish, float growPoint);
// The level that these points would give it, up to its highest.
int LevelAt(const UserFishInfo& fish, float growPoint);
int FightingCapacityAt(const UserFishInfo& fish, int level, int advances);

}  // namespace marlune
