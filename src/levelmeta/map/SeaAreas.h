// How the levels are dealt out among the sea areas. A level's number may come from a reply, and be any number.
#pragma once

#include "engine/base/Saturating.h"

namespace marlune {

inline constexpr int kLevelsPerSeaArea = 30;
inline constexpr int kSeaAreaCount = 2;
inline constexpr int kFinalLevel = kSeaAreaCount * kLevelsPerSeaArea;

constexpr int SeaAreaOfLevel(int levelId) {
    return SaturatingSub(levelId, 1) / kLevelsPerSeaArea + 1;
}

// The level's place on its sea area's map, from 1.
constexpr int MapPlaceOfLevel(int levelId) {
    return SaturatingSub(levelId, 1) % kLevelsPerSeaArea + 1;
}

constexpr int LastLevelOfSeaArea(int seaArea) {
    return SaturatingMul(seaArea, kLevelsPerSeaArea);
}

}  // namespace marlune
