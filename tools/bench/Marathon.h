// Lets the bot play level after level, to see how fast the game runs undrawn and whether its memory creeps up.
#pragma once

#include "bench/Gauges.h"

namespace marlune::bench {

struct Marathon {
    // From the end of the 5th level to the end of the 25th.
    double growthMegabytes = 0;
    // Game seconds for each second on the clock.
    double speedup = 0;
};

Marathon RunMarathon(Clock clock);

}  // namespace marlune::bench
