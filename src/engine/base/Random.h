// The game's one source of chance. Main thread only.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace marlune {

class Random {
public:
    static void Seed(std::uint64_t seed);

    // The upper end is excluded; an empty range gives min.
    static int Range(int min, int max);
    // Both ends are included.
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
    static Vec3 InsideUnitSphere();
};

}  // namespace marlune
