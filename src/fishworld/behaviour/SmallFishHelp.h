// How fish feel their way round obstacles.
#pragma once

#include <array>

#include "engine/base/Layers.h"
#include "engine/base/Math.h"

namespace marlune {

struct SmallFishHelp {
    static constexpr int numViewDirections = 300;

    // Spread evenly over the sphere, in a spiral from straight ahead to straight behind.
    static const std::array<Vec3, numViewDirections>& directions();
};

// A sphere that a fish casts ahead of itself.
struct Feeler {
    float radius = 1;
    float length = 1;
    // What counts as an obstacle.
    LayerMask layerMask;

    bool IsHeadingForCollision(Vec3 position, Vec3 heading) const;
    // The free direction nearest to the fish's own forward axis, or the heading when there is none.
    Vec3 ObstacleRays(Vec3 position, Quat rotation, Vec3 heading) const;
};

}  // namespace marlune
