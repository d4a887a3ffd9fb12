// What level play needs from the floors above it. src/app fills this in before the game starts.
#pragma once

#include <functional>

namespace marlune {

struct LevelWiring {
    // Lets the tutorial start this guide, if it is due.
    static inline std::function<void(int guideId)> guideJudge = [](int) {};
};

}  // namespace marlune
