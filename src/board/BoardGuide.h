// What the board asks of the tutorial, which lives on a higher floor. The app plugs both in.
#pragma once

#include <functional>

#include "board/BoardEnums.h"

namespace marlune {

struct BoardGuide {
    // Whether a tutorial step is running.
    static inline std::function<bool()> IsGuiding = [] { return false; };
    // Hears each slide between neighbours during a step, before the swap is tried.
    static inline std::function<void(CellPos clickOrigin, CellPos otherRef)> PieceSlidingGuideJudge = [](CellPos,
                                                                                                         CellPos) {};
};

}  // namespace marlune
