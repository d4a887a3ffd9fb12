// What the fish world needs from the floors above it. src/app fills this in before the game starts.
#pragma once

#include <functional>
#include <vector>

namespace marlune {

struct FishWorldWiring {
    // Asks the tutorial to start whichever of these guides is due.
    static inline std::function<void(const std::vector<int>& guideIds)> guideJudge;
};

}  // namespace marlune
