// Repeatable chance for shapes and effects. It is apart from the game's generator, so looks never change play.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace marlune {

std::uint32_t Scramble(std::uint32_t value);

// The same seed gives the same run of numbers.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_State(Scramble(seed)) {}

    // From 0 up to, but not including, 1.
    float Unit() { return static_cast<float>(Scramble(++m_State) >> 8) / (1 << 24); }
    float Signed() { return Unit() * 2 - 1; }
    float In(Vec2 range) { return range.x + (range.y - range.x) * Unit(); }
    // Each coordinate from -1 to 1.
    Vec3 InCube() { return {Signed(), Signed(), Signed()}; }
    // A unit vector at most this many degrees away from the axis.
    Vec3 InCone(Vec3 axis, float degrees);

private:
    std::uint32_t m_State;
};

// Rolling hills from -1 to 1, with features about one unit wide.
float SmoothNoise(Vec3 point, int seed);
// The distances to the nearest two of a set of points that lie about one unit apart. With a period above 0 the points
// lie in the xy plane and repeat.
Vec2 CellDistances(Vec3 point, int seed, int period = 0);

}  // namespace marlune
