#include "fishworld/behaviour/Boid.h"

#include <algorithm>

#include "engine/base/Time.h"

namespace marlune {

void Boid::RunFlockPass(const std::vector<Ref<Boid>>& flock, float perceptionRadius, float avoidanceRadius) {
    // A copy, since an arrival action may change the list. What it destroys stays readable until the frame ends.
    std::vector<Boid*> members;
    for (const Ref<Boid>& fish : flock) {
        if (fish) {
            members.push_back(fish.Get());
        }
    }
    for (Boid* fish : members) {
        if (!fish->IsAlive()) {
            continue;
        }
        const BoidData seen = fish->LookAround(members, perceptionRadius, avoidanceRadius);
        fish->avgFlockHeading = seen.flockHeading;
        fish->centreOfFlockmates = seen.flockCentre;
        fish->avgAvoidanceHeading = seen.avoidanceHeading;
        fish->numPerceivedFlockmates = seen.numFlockmates;
        fish->UpdateBoid();
    }
}

BoidData Boid::LookAround(const std::vector<Boid*>& flock, float perceptionRadius, float avoidanceRadius) const {
    BoidData seen;
    for (const Boid* other : flock) {
        const Vec3 offset = other->position - position;
        const float distanceSquared = glm::dot(offset, offset);
        if (other == this || distanceSquared >= perceptionRadius * perceptionRadius) {
            continue;
        }
        ++seen.numFlockmates;
        seen.flockHeading += other->forward;
        seen.flockCentre += other->position;
        if (distanceSquared > 0 && distanceSquared < avoidanceRadius * avoidanceRadius) {
            seen.avoidanceHeading -= offset / distanceSquared;
        }
    }
    return seen;
}

void Boid::CachePose() {
    position = Object().Position();
    forward = Object().Forward();
}

Vec3 Boid::Steer(Vec3 vector, float speed, float maxSteerForce) const {
    return ClampLength(Normalized(vector) * speed - velocity, maxSteerForce);
}

Vec3 Boid::Accelerate(Vec3 acceleration, float minSpeed, float maxSpeed) {
    velocity += acceleration * Time::DeltaTime();
    const float speed = glm::length(velocity);
    const Vec3 direction = speed > 0 ? velocity / speed : Object().Forward();
    velocity = direction * std::max(minSpeed, std::min(speed, maxSpeed));
    return direction;
}

}  // namespace marlune
