/*
 * Tells whether a fish is about to hit something and which way is free. Both tests move a sphere
 * along a ray, so a gap has to fit the whole sphere. The view directions are local and are turned
 * by the fish's rotation before they are tried.
 */
#include "fishworld/behaviour/SmallFishHelp.h"

#include <cmath>

#include "engine/physics/Physics.h"

namespace marlune {
namespace {

std::array<Vec3, SmallFishHelp::numViewDirections> GoldenSpiral() {
    constexpr float kGoldenTurn = 10.166408f;
    std::array<Vec3, SmallFishHelp::numViewDirections> spiral;
    for (int i = 0; i < SmallFishHelp::numViewDirections; ++i) {
        // Equal steps of the cosine cover equal areas of the sphere: i = 0 is 0 degrees, 150 is 90
        // and 299 is about 173.
        const float inclination = std::acos(1 - 2.0f * i / SmallFishHelp::numViewDirections);
        const float azimuth = i * kGoldenTurn;
        spiral[i] = Vec3(std::sin(inclination) * Vec2(std::cos(azimuth), std::sin(azimuth)), std::cos(inclination));
    }
    return spiral;
}

}  // namespace

const std::array<Vec3, SmallFishHelp::numViewDirections>& SmallFishHelp::directions() {
    static const auto spiral = GoldenSpiral();
    return spiral;
}

bool Feeler::IsHeadingForCollision(Vec3 position, Vec3 heading) const {
    return Physics::SphereCast({position, heading}, radius, length, layerMask).has_value();
}

Vec3 Feeler::ObstacleRays(Vec3 position, Quat rotation, Vec3 heading) const {
    const SphereProbe probe(position, radius, length, layerMask);
    const glm::mat3 toWorld = glm::mat3_cast(rotation);
    for (const Vec3& local : SmallFishHelp::directions()) {
        // The directions lead away from straight ahead, so the first free one is the nearest.
        if (const Vec3 direction = toWorld * local; !probe.Hits(direction)) {
            return direction;
        }
    }
    return heading;
}

}  // namespace marlune
