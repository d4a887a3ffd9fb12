/*
 * Measures server deadlines by the device's clock and resets what was learnt.
 */
#include "core/GameConfig.h"

#include "engine/base/Saturating.h"

namespace marlune {

int GameConfig::SecondsUntil(DateTime serverDeadline) {
    // A deadline 100 seconds ahead of the device's clock, with SubTime at 30, leaves 70.
    const double seconds = TotalSeconds(serverDeadline - LocalClock::Now() - SubTime);
    return SaturatingCast<int>(seconds);
}

void GameConfig::ForgetServers() {
    MasterSeverIP.clear();
    BranchServerIP.clear();
    SubTime = TimeSpan::zero();
}

}  // namespace marlune
