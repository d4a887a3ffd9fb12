/*
 * Finds box colliders along rays and sphere paths, and moves the bodies on once a frame. A ray is
 * cast as a sphere of radius 0, so both go through SphereProbe: its constructor gathers the
 * colliders within reach, each with the origin in its box's own space, and a query then measures
 * the distance to each along one heading. Step is separate from the casts and takes 3D bodies
 * before 2D ones.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ActiveList.h"
#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace marlune {
namespace {

constexpr float kTouching = 1e-3f;
constexpr int kMostRefinements = 12;

// From the nearest point of a box around the origin to the given point.
Vec3 GapFromBox(const Vec3& point, const Vec3& halfSize) {
    // Zero for a point inside the box.
    return point - glm::clamp(point, -halfSize, halfSize);
}

// How far along a ray it enters a box around the origin; 0 when it starts inside.
std::optional<float> EntryDistance(const Vec3& origin, const Vec3& direction, const Vec3& halfSize, float maxDistance) {
    float entry = 0;
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them: it misses if it starts outside
        // them, and otherwise this axis sets no limit. This also avoids dividing by zero.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis]) {
                return std::nullopt;
            }
            continue;
        }
        // The face that is met first on this axis. From -5 along +1 with a half size of 1, entry
        // is 4 and exit is 6. The ray is in the box only while it is between the faces on all
        // three axes, hence the largest entry and the smallest exit.
        const float nearSide = direction[axis] > 0 ? -halfSize[axis] : halfSize[axis];
        entry = std::max(entry, (nearSide - origin[axis]) / direction[axis]);
        exit = std::min(exit, (-nearSide - origin[axis]) / direction[axis]);
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<CastHit> Nearest(const std::vector<CastHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace

void RegisterPhysicsComponents() {
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<RigidBody>("RigidBody");
    RegisterComponent<RigidBody2D>("RigidBody2D");
}

std::optional<CastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return Nearest(RaycastAll(ray, maxDistance, layers));
}

std::vector<CastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    return SphereProbe(ray.origin, 0, maxDistance, layers).AllHits(ray.direction);
}

std::optional<CastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    return Nearest(SphereProbe(ray.origin, radius, maxDistance, layers).AllHits(ray.direction));
}

void Physics::Step() {
    const float seconds = Time::DeltaTime();
    // Forces gathered so far stay with the bodies until a step in which time passes.
    if (seconds <= 0) {
        return;
    }
    // A 3D step calls contact handlers, which may disable or remove other bodies, so it walks a
    // snapshot and checks each one. A 2D step calls none.
    for (const Ref<RigidBody>& body : ActiveList<RigidBody>::Snapshot()) {
        if (body && body->IsActiveAndEnabled()) {
            body->Step(seconds);
        }
    }
    for (RigidBody2D* body : ActiveList<RigidBody2D>::Items()) {
        body->Step(seconds);
    }
}

SphereProbe::SphereProbe(Vec3 origin, float radius, float maxDistance, LayerMask layers)
    : m_Origin(origin), m_Radius(radius), m_MaxDistance(maxDistance) {
    for (BoxCollider* collider : ActiveList<BoxCollider>::Items()) {
        if (!layers.Contains(collider->Object().Layer())) {
            continue;
        }
        const WorldBox& box = collider->GetWorldBox();
        // A vector times a matrix uses the transpose, which for unit axes at right angles is the
        // inverse, so this turns the offset into the box's own space.
        const Vec3 localOrigin = (origin - box.center) * box.axes;
        const float gap = glm::length(GapFromBox(localOrigin, box.halfSize));
        // With a radius of 0.5 and a reach of 10, boxes with a gap above 0.5 and up to 10.5 are
        // kept. The lower limit leaves out those the sphere starts in or touches.
        if (gap > radius && gap <= radius + maxDistance) {
            m_Obstacles.push_back({collider, box, localOrigin});
        }
    }
}

bool SphereProbe::Hits(Vec3 direction) const {
    // Made unit length so that the distances come out in world units.
    const Vec3 heading = Normalized(direction);
    return std::ranges::any_of(m_Obstacles,
                               [&](const Obstacle& obstacle) { return DistanceTo(obstacle, heading).has_value(); });
}

std::vector<CastHit> SphereProbe::AllHits(Vec3 direction) const {
    const Vec3 heading = Normalized(direction);
    std::vector<CastHit> hits;
    for (const Obstacle& obstacle : m_Obstacles) {
        if (const std::optional<float> distance = DistanceTo(obstacle, heading)) {
            hits.push_back({obstacle.collider, obstacle.collider->Object(), *distance, m_Origin + heading * *distance});
        }
    }
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

// The box grown by the radius is exact on the faces but too large at the edges, which are really round. There the gap
// to the box is convex along the ray, so Newton's steps close in on the touch without passing it.
std::optional<float> SphereProbe::DistanceTo(const Obstacle& obstacle, const Vec3& unitDirection) const {
    const Vec3 direction = unitDirection * obstacle.box.axes;
    const Vec3& halfSize = obstacle.box.halfSize;
    const std::optional<float> entry =
        EntryDistance(obstacle.localOrigin, direction, halfSize + m_Radius, m_MaxDistance);
    // With no radius the box is not grown, so the entry is already exact.
    if (!entry || m_Radius == 0) {
        return entry;
    }
    float distance = *entry;
    for (int step = 0; step < kMostRefinements && distance <= m_MaxDistance; ++step) {
        const Vec3 gap = GapFromBox(obstacle.localOrigin + direction * distance, halfSize);
        const float gapLength = glm::length(gap);
        // At distance 0 a sphere may be within the slack of a box and yet be moving away, so the
        // closing rate has to be looked at first.
        if (gapLength <= m_Radius + kTouching && distance > 0) {
            return distance;
        }
        // How much the gap shrinks for each unit travelled. Once it no longer shrinks the sphere
        // is passing by, which is a miss; the negated test also catches a NaN.
        const float closingRate = -glm::dot(gap, direction) / gapLength;
        if (!(closingRate > 0)) {
            break;
        }
        // A gap of 0.8 with a radius of 0.5 and a rate of 0.6 moves on by 0.3 / 0.6 = 0.5. The
        // minimum keeps the last steps from shrinking to nothing.
        distance += std::max((gapLength - m_Radius) / closingRate, kTouching / 2);
    }
    return std::nullopt;
}

}  // namespace marlune
