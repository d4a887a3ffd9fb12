// One of the small fish that school in a level's water. It follows its school's leader; a leader swims freely.
#pragma once

#include "fishworld/behaviour/Boid.h"

namespace marlune {

struct SmallFishInfo;

class SmallFish : public Boid {
public:
    // A leader has no target.
    void Initialize(std::shared_ptr<const SmallFishInfo> settings, Ref<SceneObject> leader);
    void UpdateBoid() override;

    Ref<SceneObject> target;

private:
    Vec3 Steering();
    Vec3 SteerTowards(Vec3 vector) const;

    std::shared_ptr<const SmallFishInfo> smallFishInfo;
};

}  // namespace marlune
