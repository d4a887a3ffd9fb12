// What every flocking fish has: a cached pose that its neighbours read, a velocity, and what it has seen of them.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "fishworld/behaviour/SmallFishHelp.h"

namespace marlune {

// Sums, not averages, over the neighbours of one fish.
struct BoidData {
    Vec3 position{0};
    Vec3 direction{0};
    Vec3 flockHeading{0};
    Vec3 flockCentre{0};
    Vec3 avoidanceHeading{0};
    int numFlockmates = 0;
};

class Boid : public Component {
public:
    // Lets each fish look at the others and then step at once, so that later ones see where earlier ones got to. Entry
    // i of the sums belongs to fish i; the owner keeps them from frame to frame and they grow when the flock outgrows
    // them.
    static void RunFlockPass(const std::vector<Ref<Boid>>& flock, std::vector<BoidData>& boidData,
                             float perceptionRadius, float avoidanceRadius);

    // One step; only the flock pass calls it.
    virtual void UpdateBoid() = 0;

    Vec3 position{0};
    Vec3 forward = kForward;
    Vec3 velocity{0};
    Vec3 avgFlockHeading{0};
    Vec3 avgAvoidanceHeading{0};
    Vec3 centreOfFlockmates{0};
    int numPerceivedFlockmates = 0;

protected:
    void CachePose();
    Vec3 Steer(Vec3 vector, float speed, float maxSteerForce) const;
    // Changes the velocity for one frame, keeps the speed inside the band, and gives the direction.
    Vec3 Accelerate(Vec3 acceleration, float minSpeed, float maxSpeed);

private:
    void LookAround(const std::vector<Boid*>& flock, float perceptionRadius, float avoidanceRadius,
                    BoidData& seen) const;
};

}  // namespace marlune
