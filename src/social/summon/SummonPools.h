// What the summon screen says of each pool. All of it is only shown: the server charges and draws.
#pragma once

#include <span>
#include <string>

#include "core/TimerManager.h"
#include "data/DataEnums.h"

namespace marlune {

struct SummonOdds {
    const char* label;
    // As many as line the shares up.
    int tabs;
    const char* share;
};

struct SummonPoolInfo {
    const char* name;
    int singlePrice;
    int tenPrice;
    int TimerManager::*secondsToFreeDraw;
    AllEnum::AdTypeTime adCounter;
    const char* eventPrefix;
    std::span<const SummonOdds> odds;

    std::string RuleText() const;
};

inline constexpr int kSummonPoolCount = 3;

// By the number of an AllEnum::FishCrystal; null for any other.
const SummonPoolInfo* FindSummonPool(int pool);

}  // namespace marlune
