// When the target fish strikes back. The stages begin as the share of the target still to do falls to three quarters,
// a half and a quarter. A boss uses all three, and so does a fish of rarity 4; rarity 3 uses two, 2 one and 1 none.
#pragma once

#include "board/BoardEnums.h"

namespace marlune {

struct CounterAttacker {
    bool isBoss = false;
    int rarity = 0;
};

// The stage that begins now, or None. `last` is the latest stage that began.
AllEnum::FishFeedbackType NextCounterAttack(CounterAttacker fish, float shareLeft, AllEnum::FishFeedbackType last);

}  // namespace marlune
