// How fast frames really reach the window. Game time does not show this, since logic steps at a fixed rate.
#pragma once

#include "engine/base/Time.h"

namespace marlune {

struct FramePace {
    // The wall-clock time between the last two drawn frames. Without a window it stays at one logic step.
    static inline float secondsPerDraw = Time::kFrameSeconds;
};

}  // namespace marlune
