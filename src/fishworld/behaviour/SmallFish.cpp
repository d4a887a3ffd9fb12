/*
 * Steers one school fish: it sums the pulls of the leader, the neighbours and free water, and
 * moves the object by the velocity within its speed limits. The neighbour figures are inherited
 * and have to be filled in afresh before each UpdateBoid, since Steering changes them.
 */
#include "fishworld/behaviour/SmallFish.h"

#include "data/tables/FishData.h"
#include "engine/base/Time.h"

namespace marlune {

void SmallFish::Initialize(std::shared_ptr<const SmallFishInfo> settings, Ref<SceneObject> leader) {
    smallFishInfo = std::move(settings);
    target = leader;
    CachePose();
    // Comes after CachePose, since it builds on the cached forward; speed limits of 2 and 4 give a
    // start at 3.
    velocity = forward * (smallFishInfo->MinMoveSpeed + smallFishInfo->MaxMoveSpeed) / 2.0f;
}

void SmallFish::UpdateBoid() {
    forward = Accelerate(Steering(), smallFishInfo->MinMoveSpeed, smallFishInfo->MaxMoveSpeed);
    position = Object().Position() + velocity * Time::DeltaTime();
    Object().SetPosition(position);
    Object().SetForward(forward);
}

Vec3 SmallFish::Steering() {
    const SmallFishInfo& tuning = *smallFishInfo;
    Vec3 acceleration = target ? SteerTowards(target->Position() - position) * tuning.targetWeight : Vec3(0);
    if (numPerceivedFlockmates != 0) {
        // Turns the sum into a mean in place; the check above keeps a lone fish from dividing by
        // zero.
        centreOfFlockmates /= numPerceivedFlockmates;
        acceleration += SteerTowards(avgFlockHeading) * tuning.alignWeight;
        acceleration += SteerTowards(centreOfFlockmates - position) * tuning.cohesionWeight;
        acceleration += SteerTowards(avgAvoidanceHeading) * tuning.seperateWeight;
    }
    const Feeler feeler{tuning.boundsRadius, tuning.collisionAvoidDst, tuning.obstacleMask};
    if (feeler.IsHeadingForCollision(position, forward)) {
        const Vec3 freeDirection = feeler.ObstacleRays(position, Object().Rotation(), forward);
        acceleration += SteerTowards(freeDirection) * tuning.avoidCollisionWeight;
    }
    return acceleration;
}

Vec3 SmallFish::SteerTowards(Vec3 vector) const {
    return Steer(vector, smallFishInfo->MaxMoveSpeed, smallFishInfo->maxSteerForce);
}

}  // namespace marlune
