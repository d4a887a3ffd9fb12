/*
 * Leads a fish by setting the target, speed and arrival action of its Movement. In plain wandering
 * an arrival asks the route for the next point; the hurrying and leaving moves put other values in
 * those three. Construction leaves the fish stopped until StartMovement.
 */
#include "fishworld/behaviour/MoveMentControl.h"

#include "data/player/UserFishInfo.h"

namespace marlune {
namespace {

constexpr float kHurrySpeed = 20;
constexpr float kLeavingMargin = 100;
constexpr float kLeavingSpeed = 80;
constexpr float kLeavingArrivalDistance = 10;

}  // namespace

// The fish's own object is the centre here, so arrival is measured from the fish itself.
MoveMentControl::MoveMentControl(std::shared_ptr<BorderRange> borderRange, SceneObject& fishGo,
                                 const UserFishInfo& userFishInfo)
    : MoveMentControl(std::move(borderRange), fishGo, userFishInfo.SwimSpeed, fishGo) {}

MoveMentControl::MoveMentControl(std::shared_ptr<BorderRange> borderRange, SceneObject& fishGo, float swimSpeed,
                                 SceneObject& centerTf)
    : m_FishGo(fishGo), m_SwimSpeed(swimSpeed), m_Route(std::move(borderRange)) {
    OnInit(centerTf);
}

void MoveMentControl::OnInit(SceneObject& centerTf) {
    m_movement.Oninit(*m_FishGo, centerTf);
    m_FishGo->SetPosition(m_Route.proPos);
    InitArrival();
}

void MoveMentControl::StartMovement() {
    // Also ends a hurry under way, since it puts the plain swim speed back.
    m_movement.MoveSpeed = m_SwimSpeed;
    m_movement.CanMove = m_movement.CanRotate = true;
}

void MoveMentControl::StopMovement() {
    m_movement.CanMove = m_movement.CanRotate = false;
}

void MoveMentControl::ArrivalTarget() {
    m_movement.TargetPos = m_Route.GetNextTargetPos(m_Route.targetPos);
}

void MoveMentControl::InitArrival() {
    m_movement.MoveSpeed = m_SwimSpeed;
    m_movement.TargetPos = m_Route.targetPos;
    m_movement.OnArrival = [this] { ArrivalTarget(); };
}

void MoveMentControl::UpdateBorderRange(int, std::shared_ptr<BorderRange> borderRange) {
    m_Route.UpdateBorderRange(std::move(borderRange));
    const float speedBefore = std::exchange(m_movement.MoveSpeed, kHurrySpeed);
    ArrivalTarget();
    // Wraps the earlier action, so that what it does on arrival, such as picking the next wander
    // point, still happens.
    m_movement.OnArrival = [this, speedBefore, earlier = m_movement.OnArrival] {
        if (earlier) {
            earlier();
        }
        m_movement.MoveSpeed = speedBefore;
    };
}

void MoveMentControl::MoveOutOfFishTank() {
    m_movement.TargetPos = m_Route.PointOutside(m_FishGo->Position(), m_movement.TargetPos, kLeavingMargin);
    m_movement.MoveSpeed = kLeavingSpeed;
    m_movement.MinDistance = kLeavingArrivalDistance;
    // With no action no new target follows, and the fish halts once it is less than 10 units from
    // the point outside.
    m_movement.OnArrival = nullptr;
}

void MoveMentControl::SetTargetPos(Vec3 targetPos, std::function<void()> onArrival) {
    m_movement.TargetPos = {targetPos.x, targetPos.y, m_Route.targetPos.z};
    m_movement.MoveSpeed = kHurrySpeed;
    m_movement.OnArrival = [this, onArrival = std::move(onArrival)] {
        if (onArrival) {
            onArrival();
        }
        // Replaces the very action that is running, which works because Movement calls a copy.
        InitArrival();
        m_Route.GetNextTargetPos(m_Route.targetPos);
    };
}

void MoveMentControl::SetRotateTargetPos(Vec3 TargetForward) {
    // Needed because Movement turns to a set direction only while CanRotate is off.
    StopMovement();
    m_movement.SetIsRotateTarget(true);
    m_movement.SetRotateTarPos(TargetForward);
}

}  // namespace marlune
