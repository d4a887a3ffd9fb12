/*
 * Runs one frame of flocking. For each living fish in list order, the pass sums up its neighbours
 * from their cached poses, copies the sums into the fish and steps it through UpdateBoid. Derived
 * classes build that step from Steer, which turns a wish into a limited acceleration, and
 * Accelerate, which applies it to the velocity. They must refresh position and forward after
 * moving, since neighbours read those and not the scene object.
 */
#include "fishworld/behaviour/Boid.h"

#include <algorithm>

#include "engine/base/Time.h"

namespace marlune {

void Boid::RunFlockPass(const std::vector<Ref<Boid>>& flock, std::vector<BoidData>& boidData, float perceptionRadius,
                        float avoidanceRadius) {
    // A copy, since an arrival action may change the list. What it destroys stays readable until the frame ends.
    std::vector<Boid*> members(flock.size(), nullptr);
    // Without the empty entries, for looking around; members keeps them so that index i still
    // matches the sums.
    std::vector<Boid*> present;
    for (std::size_t i = 0; i < flock.size(); ++i) {
        if (flock[i]) {
            members[i] = flock[i].Get();
            present.push_back(members[i]);
        }
    }
    if (boidData.size() < members.size()) {
        boidData.resize(members.size());
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        Boid* fish = members[i];
        // Checked at each turn, because the step of an earlier fish may have destroyed this one.
        if (fish == nullptr || !fish->IsAlive()) {
            continue;
        }
        BoidData& seen = boidData[i];
        fish->LookAround(present, perceptionRadius, avoidanceRadius, seen);
        // Despite the avg names these are sums. Steer normalises its input, so a heading needs no
        // division, but a centre must be divided by the count before use.
        fish->avgFlockHeading = seen.flockHeading;
        fish->centreOfFlockmates = seen.flockCentre;
        fish->avgAvoidanceHeading = seen.avoidanceHeading;
        fish->numPerceivedFlockmates = seen.numFlockmates;
        fish->UpdateBoid();
    }
}

void Boid::LookAround(const std::vector<Boid*>& flock, float perceptionRadius, float avoidanceRadius,
                      BoidData& seen) const {
    seen.flockHeading = Vec3(0);
    seen.flockCentre = Vec3(0);
    seen.avoidanceHeading = Vec3(0);
    seen.numFlockmates = 0;
    for (const Boid* other : flock) {
        const Vec3 offset = other->position - position;
        const float distanceSquared = glm::dot(offset, offset);
        if (other == this || distanceSquared >= perceptionRadius * perceptionRadius) {
            continue;
        }
        ++seen.numFlockmates;
        seen.flockHeading += other->forward;
        seen.flockCentre += other->position;
        // Dividing the offset by its squared length gives a push of 1/distance: 2 from a neighbour
        // 0.5 away, 4 from one 0.25 away. A fish at the very same spot counts as a neighbour but
        // gives no push, which avoids a division by zero.
        if (distanceSquared > 0 && distanceSquared < avoidanceRadius * avoidanceRadius) {
            seen.avoidanceHeading -= offset / distanceSquared;
        }
    }
}

void Boid::CachePose() {
    position = Object().Position();
    forward = Object().Forward();
}

Vec3 Boid::Steer(Vec3 vector, float speed, float maxSteerForce) const {
    // The difference between the wanted and the present velocity. Wanting 5 along z while moving
    // at 3 gives 2, which a limit of 3 lets through.
    return ClampLength(Normalized(vector) * speed - velocity, maxSteerForce);
}

Vec3 Boid::Accelerate(Vec3 acceleration, float minSpeed, float maxSpeed) {
    velocity += acceleration * Time::DeltaTime();
    const float speed = glm::length(velocity);
    // A fish at rest has no direction of travel, so it takes the way it faces and can still be
    // brought up to the minimum speed.
    const Vec3 direction = speed > 0 ? velocity / speed : Object().Forward();
    velocity = direction * std::max(minSpeed, std::min(speed, maxSpeed));
    return direction;
}

}  // namespace marlune
