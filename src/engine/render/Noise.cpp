/*
 * Makes repeatable noise without storing any of it. SmoothNoise and CellDistances look at the grid
 * cells around a point and roll new Dice from a cell's coordinates and the seed, so neighbouring
 * points agree on the cells they share.
 */
#include "engine/render/Noise.h"

#include <algorithm>
#include <cmath>

namespace marlune {
namespace {

Dice DiceOfCell(glm::ivec3 cell, int seed) {
    return Dice(Scramble(Scramble(Scramble(seed) + cell.x) + cell.y) + cell.z);
}

}  // namespace

std::uint32_t Scramble(std::uint32_t value) {
    value = (value + 0x9E3779B9u) * 0x7FEB352Du;
    value = (value ^ value >> 15) * 0x846CA68Bu;
    return value ^ value >> 16;
}

Vec3 Dice::InCone(Vec3 axis, float degrees) {
    // An even choice of the cosine, not of the angle, spreads directions evenly over the cap.
    const float along = In({std::cos(glm::radians(degrees)), 1});
    const float around = Unit() * 2 * kPi;
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const Vec3 heading = Normalized(axis);
    // The helper axis changes near z, where the cross product would shrink to zero.
    const Vec3 side = Normalized(glm::cross(heading, std::abs(heading.z) < 0.9f ? kForward : kRight));
    return heading * along + (side * std::cos(around) + glm::cross(heading, side) * std::sin(around)) * across;
}

float SmoothNoise(Vec3 point, int seed) {
    const glm::ivec3 cell(glm::floor(point));
    const Vec3 share = glm::smoothstep(Vec3(0), Vec3(1), glm::fract(point));
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 weight = glm::mix(1.0f - share, share, Vec3(step));
        sum += weight.x * weight.y * weight.z * DiceOfCell(cell + step, seed).Signed();
    }
    return sum;
}

Vec2 CellDistances(Vec3 point, int seed, int period) {
    const glm::ivec3 home(glm::floor(point));
    const bool isFlat = period > 0;
    Vec2 nearest(INFINITY);
    for (int index = 0; index < (isFlat ? 9 : 27); ++index) {
        const glm::ivec3 cell = home + glm::ivec3(index % 3 - 1, index / 3 % 3 - 1, isFlat ? 0 : index / 9 - 1);
        Vec3 spot = Vec3(cell) + 0.5f + 0.38f * DiceOfCell(isFlat ? (cell + period) % period : cell, seed).InCube();
        if (isFlat) {
            spot.z = point.z;
        }
        const float distance = glm::distance(spot, point);
        // A new nearest pushes the old one into second place: with 0.3 and 0.6 so far, a distance
        // of 0.2 leaves 0.2 and 0.3.
        nearest = {std::min(nearest.x, distance), std::min(nearest.y, std::max(nearest.x, distance))};
    }
    return nearest;
}

}  // namespace marlune
