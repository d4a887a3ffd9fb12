#include "core/GameConfig.h"

#include <algorithm>
#include <limits>

namespace marlune {

int GameConfig::SecondsUntil(DateTime serverDeadline) {
    const double seconds = TotalSeconds(serverDeadline - LocalClock::Now() - SubTime);
    return static_cast<int>(
        std::clamp<double>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void GameConfig::ForgetServers() {
    MasterSeverIP.clear();
    BranchServerIP.clear();
    SubTime = TimeSpan::zero();
}

}  // namespace marlune
