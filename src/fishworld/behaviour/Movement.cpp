/*
 * Moves, turns and then checks for arrival, in that order, in each OnUpdate. The fish object is
 * what moves and feels for obstacles, while the centre object gives the bearing and distance to
 * the target. Oninit must come first, and it leaves the fish stopped.
 */
#include "fishworld/behaviour/Movement.h"

#include "core/GameLayers.h"

namespace marlune {
namespace {

constexpr float kAvoidanceWeight = 10;

}  // namespace

Movement::Movement()
    : m_Feeler{
          .radius = 1,
          .length = 3,
          .layerMask = LayerMask::Of({GameLayers::LY_FISH, GameLayers::FishTankGround, GameLayers::FishTankItem})} {}

void Movement::Oninit(SceneObject& fishGo, SceneObject& centerTf) {
    CanMove = CanRotate = m_IsRotateTarget = false;
    m_Turn.rotateTime = 0;
    m_FishGo = fishGo;
    m_FishCenterTf = centerTf;
    MinDistance = defaultMinDistance;
}

void Movement::OnUpdate(float fishDeltaTime) {
    if (CanMove) {
        ApplyMovement(fishDeltaTime);
    }
    if (CanRotate) {
        AdjustOrientation(fishDeltaTime);
    } else if (m_IsRotateTarget) {
        m_Turn.RotateToTarget(*m_FishGo, fishDeltaTime);
    }
    // Comes last, so nothing here touches the fish after an action that calls Destroy.
    if (OnArrival && DistanceToTarget() <= MinDistance) {
        // A copy, since the action often sets the next one.
        const std::function<void()> action = OnArrival;
        action();
    }
}

void Movement::Destroy() {
    OnArrival = nullptr;
    m_FishGo = nullptr;
    m_FishCenterTf = nullptr;
}

void Movement::SetIsRotateTarget(bool isRotateTarget) {
    m_IsRotateTarget = isRotateTarget;
    m_Turn.Begin(*m_FishGo);
}

void Movement::ApplySacle(float deltaTime) {
    constexpr float kShrinkRate = 4;
    constexpr float kSmallest = 0.7f;
    const float now_z = m_FishCenterTf->Position().z;
    // A frame of 0.02 s in which the fish gets 5 units deeper takes 0.4 off each axis, so 1.0
    // falls to 0.6 and is held at 0.7. Outside the limits all axes take the held value.
    const Vec3 scale = m_FishCenterTf->LocalScale() - Vec3(deltaTime * (now_z - pro_z) * kShrinkRate);
    const float held = std::clamp(scale.x, kSmallest, 1.0f);
    m_FishCenterTf->SetLocalScale(held == scale.x ? scale : Vec3(held));
    pro_z = now_z;
}

void Movement::ApplyMovement(float deltaTime) {
    if (DistanceToTarget() >= MinDistance) {
        m_FishGo->Translate(kForward * MoveSpeed * deltaTime);
    }
}

void Movement::AdjustOrientation(float deltaTime) {
    const Vec3 position = m_FishGo->Position();
    const Vec3 heading = m_FishGo->Forward();
    Vec3 wanted = Normalized(TargetPos - m_FishCenterTf->Position());
    if (m_Feeler.IsHeadingForCollision(position, heading)) {
        // Ten parts free direction to one part target: when they are at right angles, the result
        // lies about 6 degrees off the free one.
        wanted = Normalized(wanted + m_Feeler.ObstacleRays(position, m_FishGo->Rotation(), heading) * kAvoidanceWeight);
    }
    // A frame of 0.02 s with a turnTime of 0.5 covers 4 percent of the angle left, so the turn
    // slows as it closes. A turnTime of zero snaps to the wanted heading.
    m_FishGo->SetForward(turnTime > 0 ? Slerp(heading, wanted, deltaTime / turnTime) : wanted);
}

float Movement::DistanceToTarget() const {
    return glm::distance(m_FishCenterTf->Position(), TargetPos);
}

}  // namespace marlune
