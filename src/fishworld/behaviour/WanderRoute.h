// The chain of points that one fish wanders through. Both kinds of mover follow one.
#pragma once

#include "fishworld/behaviour/MovementTargetPostion.h"
#include "fishworld/behaviour/MovementWeight.h"

namespace marlune {

class WanderRoute {
public:
    // Draws the first direction and two random points of the range: the first target, and a point to come from.
    // Throws without a range.
    explicit WanderRoute(std::shared_ptr<BorderRange> borderRange);

    // The next point, one step on from the given one.
    Vec3 GetNextTargetPos(Vec3 from);
    void UpdateBorderRange(std::shared_ptr<BorderRange> borderRange);
    // Lets go of the range; the route draws no more points after it.
    void Destroy();
    // A point beyond the side of the range that a fish at `position` and heading for `target` is swimming towards.
    Vec3 PointOutside(Vec3 position, Vec3 target, float margin) const;

    const BorderRange& Range() const { return *m_borderRange; }

    Vec3 proPos{0};
    Vec3 curPos{0};
    Vec3 targetPos{0};

private:
    void GetFirstPos();

    MovementWeight m_movementWeight;
    MovementDirection m_movementDirection;
    MovementTargetPostion m_movementTargetPostion;
    std::shared_ptr<BorderRange> m_borderRange;
    int proDirection = 0;
    int curDirection = 0;
    int targetDireciton = 0;
    // The weights that the last direction was drawn from.
    DirectionWeights calDirectionWeight{};
};

// A turn of the heading that takes one second. Its last step can fall just short of the wanted direction.
struct HeadingTurn {
    void Begin(const SceneObject& fish);
    // False once the second is over, when it changes nothing.
    bool RotateToTarget(SceneObject& fish, float deltaTime);

    Vec3 m_RotateTarPos{0};
    Vec3 rotateStartPos{0};
    float rotateTime = 0;
};

}  // namespace marlune
