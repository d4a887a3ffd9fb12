/*
 * Moves one fish by steering. Oninit must come first: it supplies the config, the route and the
 * first target, and SetCanMove then releases the fish. In each flock pass UpdateBoid either turns
 * the fish on the spot or moves it, and runs the arrival action once it is near its target. While
 * wandering, that action picks the next point of the route; the SetTarget methods replace it.
 */
#include "fishworld/behaviour/FMovementCtrl.h"

#include "engine/base/Time.h"

namespace marlune {
namespace {

constexpr float kSmoothTime = 0.1f;
constexpr float kLeavingMargin = 150;
constexpr float kLeavingSpeed = 80;
constexpr float kLeavingArrivalDistance = 20;

// Takes a copy, since an action often sets the next one.
void RunIfSet(FMovementCtrl::ArrivalAction action) {
    if (action) {
        action();
    }
}

}  // namespace

void FMovementCtrl::Oninit(std::shared_ptr<FAIConfig> settings, float swimSpeed,
                           std::shared_ptr<BorderRange> borderRange) {
    m_IsCanMove = false;
    m_FtAIConfig = std::move(settings);
    DefaultSpeed = swimSpeed;
    CachePose();
    m_Route.emplace(std::move(borderRange));
    // Must be set before InitTargetArrive, which asks the route for the point after this one and
    // would throw on an empty target.
    targetPos = m_Route->targetPos;
    position = m_Route->proPos;
    InitTargetArrive();
}

void FMovementCtrl::InitTargetArrive() {
    GetNextTargetPos();
    // A swim speed of 5 with a SpeedDelta of 2 gives a band from 3 to 7.
    MaxMoveSpeed = DefaultSpeed + m_FtAIConfig->SpeedDelta;
    MinMoveSpeed = DefaultSpeed - m_FtAIConfig->SpeedDelta;
    velocity = Object().Forward() * DefaultSpeed;
    OnArrival = [this] { GetNextTargetPos(); };
}

void FMovementCtrl::SetCanMove(bool canMove) {
    m_IsCanMove = canMove;
    // Letting the fish move drops a turn in progress without running its action; stopping it
    // leaves the turn running.
    m_IsRotateTarget = m_IsRotateTarget && !canMove;
}

void FMovementCtrl::SetTargetPos(Vec3 point, ArrivalAction arrivalAct) {
    targetPos = point;
    OnArrival = std::move(arrivalAct);
}

void FMovementCtrl::SetTargetRot(Vec3 rottTarPos, ArrivalAction arrivalRotAct) {
    m_IsRotateTarget = true;
    m_Turn.Begin(Object());
    m_Turn.m_RotateTarPos = rottTarPos;
    OnRotArrival = std::move(arrivalRotAct);
}

void FMovementCtrl::SetTargetRot(Vec3 point, Vec3 rottTarPos, ArrivalAction arrivalRotAct) {
    // The direction and action are captured by value, since the lambda runs in a later frame. Once
    // the turn has begun, UpdateBoid no longer reaches the arrival test, so the turn is not
    // restarted while it runs.
    SetTargetPos(point, [this, rottTarPos, arrivalRotAct] { SetTargetRot(rottTarPos, arrivalRotAct); });
}

void FMovementCtrl::SetTargetMoveSpeed(float speed) {
    // With both ends equal, Accelerate holds exactly this speed. Negative values become 0, at
    // which the fish stays in place but can still change its heading.
    MaxMoveSpeed = MinMoveSpeed = std::max(speed, 0.0f);
    velocity = Object().Forward() * MaxMoveSpeed;
}

void FMovementCtrl::MoveOutOfFishTank() {
    const Vec3 here = Object().Position();
    // A fish without a target passes its own position as the target. The null action ends the
    // wandering, so no new route point replaces this one.
    SetTargetPos(m_Route.value().PointOutside(here, targetPos.value_or(here), kLeavingMargin), nullptr);
    SetTargetMoveSpeed(kLeavingSpeed);
    minDistance = kLeavingArrivalDistance;
}

void FMovementCtrl::UpdateBoid() {
    if (m_IsRotateTarget) {
        RotateToTarget();
    } else if (m_IsCanMove && m_FtAIConfig) {
        UpdateMovePos();
        // Measured after the move, from the new position.
        if (targetPos && glm::distance(position, *targetPos) <= minDistance) {
            RunIfSet(OnArrival);
        }
    }
}

void FMovementCtrl::GetNextTargetPos() {
    targetPos = m_Route.value().GetNextTargetPos(targetPos.value());
}

void FMovementCtrl::RotateToTarget() {
    if (m_Turn.RotateToTarget(Object(), Time::DeltaTime())) {
        CachePose();
    }
    // The target is a direction, not a point, so it is compared with the way the fish faces.
    if (Approximately(Object().Forward(), m_Turn.m_RotateTarPos)) {
        RunIfSet(OnRotArrival);
        m_IsRotateTarget = false;
    }
}

Vec3 FMovementCtrl::Steering() {
    const FAIConfig& config = *m_FtAIConfig;
    Vec3 acceleration = targetPos ? SteerTowards(*targetPos - position) * config.targetWeight : Vec3(0);
    // Without neighbours both sums are zero and hold no direction to steer by.
    if (numPerceivedFlockmates != 0) {
        acceleration += SteerTowards(avgFlockHeading) * config.alignWeight;
        acceleration += SteerTowards(avgAvoidanceHeading) * config.seperateWeight;
    }
    const Feeler feeler{config.boundsRadius, config.collisionAvoidDst, config.obstacleMask};
    if (feeler.IsHeadingForCollision(position, forward)) {
        const Vec3 freeDirection = feeler.ObstacleRays(position, Object().Rotation(), forward);
        // Each steering term is limited to maxSteerForce before its weight. With the defaults an
        // obstacle can add up to 3 * 20 = 60, while target, alignment and separation reach at most
        // 30 + 3 + 3 = 36, so avoidance can win. The field keeps the last force for the overlay.
        collisionAvoidForce = SteerTowards(freeDirection) * config.avoidCollisionWeight;
        acceleration += collisionAvoidForce;
    }
    return acceleration;
}

void FMovementCtrl::UpdateMovePos() {
    const float deltaTime = Time::DeltaTime();
    const Vec3 direction = Accelerate(Steering(), MinMoveSpeed, MaxMoveSpeed);
    const Vec3 step = velocity * deltaTime;

    SceneObject& fish = Object();
    const Vec3 stepped = fish.Position() + step;
    // Smoothing starts one step ahead and aims at two. At speed 5 and a frame of 0.02 s, it starts
    // 0.1 ahead and aims for 0.2.
    fish.SetPosition(SmoothDamp(stepped, stepped + step, m_CurrentVelocity, kSmoothTime, deltaTime));
    fish.SetForward(SmoothDamp(fish.Forward(), direction, m_CurrentVelocity, kSmoothTime, deltaTime));
    position = fish.Position();
    // Neighbours and the obstacle test get the direction of travel, which the visible heading
    // follows with a delay.
    forward = direction;
}

void FMovementCtrl::OnDrawOverlay(Overlay& overlay) {
    const Vec3 here = Object().Position();
    if (targetPos) {
        overlay.Line(here, *targetPos, kGreen);
    }
    if (m_IsRotateTarget) {
        // Scaled by minDistance to give the line some length: a unit direction is drawn 4 long by
        // default.
        overlay.Line(here, here + m_Turn.m_RotateTarPos * minDistance, kYellow);
    }
    overlay.Line(here, here + collisionAvoidForce, kRed);
}

}  // namespace marlune
