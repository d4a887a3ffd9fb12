/*
 * Picks a fish's next point by weighted chance and turns its heading over time. Each step shifts
 * the previous, current and target values along by one, draws a new direction and point, and
 * records the step in the movement weights that the next draw asks for.
 */
#include "fishworld/behaviour/WanderRoute.h"

#include <stdexcept>

namespace marlune {
namespace {

// Mostly level, now and then on a slant, and never straight up or down.
constexpr DirectionWeights kBaseWeights{0, 50, 50, 0, 0, 5, 5, 5, 5};
constexpr Vec3 kLongestStep{50, 30, 15};

}  // namespace

WanderRoute::WanderRoute(std::shared_ptr<BorderRange> borderRange) : m_borderRange(std::move(borderRange)) {
    if (!m_borderRange) {
        throw std::invalid_argument("a fish cannot wander without a swim range");
    }
    m_movementWeight.OnInit(kBaseWeights);
    m_movementDirection.OnInit(kBaseWeights);
    m_movementTargetPostion.OnInit(m_borderRange, kLongestStep.x, kLongestStep.y, kLongestStep.z);
    GetFirstPos();
}

// curPos and targetPos start as the same point, so the first record is a step of no length.
void WanderRoute::GetFirstPos() {
    proDirection = curDirection = targetDireciton = m_movementDirection.GetMoveDirectionOfWeight();
    curPos = targetPos = m_movementTargetPostion.GetInitPosition();
    m_movementWeight.AddMoveRecord(curPos, curDirection, targetPos, targetDireciton);
    proPos = m_movementTargetPostion.GetInitPosition();
}

Vec3 WanderRoute::GetNextTargetPos(Vec3 from) {
    // The old values move along before the new ones are drawn; in another order one of them would
    // be lost.
    proDirection = curDirection;
    curDirection = targetDireciton;
    calDirectionWeight = m_movementWeight.CalWeight();
    targetDireciton = m_movementDirection.MoveDirectionOfWeight(calDirectionWeight);
    proPos = curPos;
    curPos = from;
    targetPos = m_movementTargetPostion.GetMovementTargetPosition(curPos, targetDireciton);
    m_movementWeight.AddMoveRecord(curPos, curDirection, targetPos, targetDireciton);
    return targetPos;
}

void WanderRoute::UpdateBorderRange(std::shared_ptr<BorderRange> borderRange) {
    // The range is held twice, here for Range and PointOutside and in the drawer of points, and
    // both must change together.
    m_borderRange = borderRange;
    m_movementTargetPostion.UpdateBorderRange(std::move(borderRange));
}

void WanderRoute::Destroy() {
    m_movementTargetPostion.Destroy();
    // Range and PointOutside dereference this pointer, so neither may be called afterwards.
    m_borderRange.reset();
}

Vec3 WanderRoute::PointOutside(Vec3 position, Vec3 target, float margin) const {
    // With position 2, target 5, an upper side at 10 and margin 1, x becomes 5 + 10 - 2 + 1 = 14.
    // As the target is not behind the fish, the result is at least the margin beyond the side.
    target.x += target.x >= position.x ? m_borderRange->X_Max_BorderRange - position.x + margin
                                       : m_borderRange->X_Min_BorderRange - position.x - margin;
    return target;
}

// Does not set m_RotateTarPos; the caller has to.
void HeadingTurn::Begin(const SceneObject& fish) {
    rotateTime = 0;
    rotateStartPos = fish.Forward();
}

bool HeadingTurn::RotateToTarget(SceneObject& fish, float deltaTime) {
    rotateTime += deltaTime;
    // With steps of 0.4 s the heading is set at 0.4 and 0.8, and the third step, at 1.2, ends the
    // turn.
    if (rotateTime > 1) {
        return false;
    }
    fish.SetForward(Slerp(rotateStartPos, m_RotateTarPos, rotateTime));
    return true;
}

}  // namespace marlune
