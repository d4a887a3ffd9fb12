// The simpler mover, which a friend's fish use: it leads a Movement along a wander route. Its fish ticks it.
#pragma once

#include "fishworld/behaviour/Movement.h"

namespace marlune {

struct UserFishInfo;

class MoveMentControl {
public:
    // Both move the fish to a random point of the range. The second is for a fish that arrives by a centre of its own.
    MoveMentControl(std::shared_ptr<BorderRange> borderRange, SceneObject& fishGo, const UserFishInfo& userFishInfo);
    MoveMentControl(std::shared_ptr<BorderRange> borderRange, SceneObject& fishGo, float swimSpeed,
                    SceneObject& centerTf);
    MoveMentControl(const MoveMentControl&) = delete;
    MoveMentControl& operator=(const MoveMentControl&) = delete;

    void OnUpdate(float fishDeltaTime) { m_movement.OnUpdate(fishDeltaTime); }
    void StartMovement();
    void StopMovement();
    void Destroy() {
        m_Route.Destroy();
        m_movement.Destroy();
    }

    // CanMove and CanRotate are the motion's.
    Movement& Motion() { return m_movement; }
    Vec3 ProPos() const { return m_Route.proPos; }
    Vec3 CurPos() const { return m_Route.curPos; }
    Vec3 TargetPos() const { return m_Route.targetPos; }

    // Hurries into another range, and slows down again on arrival.
    void UpdateBorderRange(int index, std::shared_ptr<BorderRange> borderRange);
    void MoveOutOfFishTank();
    // Hurries to the point, at the depth of its wander target, and then wanders on.
    void SetTargetPos(Vec3 targetPos, std::function<void()> onArrival);
    void InitArrival();
    void SetMoveSpeed(float speed) { m_movement.MoveSpeed = speed; }
    void SetRotateTargetPos(Vec3 TargetForward);

private:
    void OnInit(SceneObject& centerTf);
    void ArrivalTarget();

    Ref<SceneObject> m_FishGo;
    float m_SwimSpeed;
    WanderRoute m_Route;
    Movement m_movement;
};

}  // namespace marlune
