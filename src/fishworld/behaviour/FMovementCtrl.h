// Steers a fish of the player's tank or of a level: it seeks its target, lines up with its neighbours, keeps clear of
// them and of obstacles, and holds its speed in a band. It wanders unless told where to go. An FAIManager steps it.
#pragma once

#include <functional>
#include <optional>

#include "engine/render/Overlay.h"
#include "fishworld/behaviour/Boid.h"
#include "fishworld/behaviour/WanderRoute.h"

namespace marlune {

// The tuning that all fish of one tank or level share.
struct FAIConfig {
    // Half the width of the band around a fish's swim speed.
    float SpeedDelta = 2;
    float perceptionRadius = 10;
    float avoidanceRadius = 1;
    float maxSteerForce = 3;
    float alignWeight = 1;
    // These fish have no cohesion term; only the small schooling ones do.
    float cohesionWeight = 1;
    float seperateWeight = 1;
    float targetWeight = 10;
    LayerMask obstacleMask;
    float boundsRadius = 4;
    float avoidCollisionWeight = 20;
    float collisionAvoidDst = 20;
};

class FMovementCtrl : public Boid, public OverlayHandler {
public:
    using ArrivalAction = std::function<void()>;

    // Sets it wandering, but leaves it stopped until SetCanMove.
    void Oninit(std::shared_ptr<FAIConfig> settings, float swimSpeed, std::shared_ptr<BorderRange> borderRange);
    // Back to wandering at its own speed.
    void InitTargetArrive();

    bool CanMove() const { return m_IsCanMove; }
    // Letting it move also ends a turn.
    void SetCanMove(bool canMove);

    // The action runs in every step in which the fish is near the point. Without one it circles there.
    void SetTargetPos(Vec3 point, ArrivalAction arrivalAct);
    // Turns to a direction in one second. A turn comes before moving, and goes on while the fish is stopped.
    void SetTargetRot(Vec3 rottTarPos, ArrivalAction arrivalRotAct);
    // Swims to the point first.
    void SetTargetRot(Vec3 point, Vec3 rottTarPos, ArrivalAction arrivalRotAct);
    void SetTargetMoveSpeed(float speed);
    void MoveOutOfFishTank();

    void UpdateBoid() override;
    void OnDrawOverlay(Overlay& overlay) override;

    std::optional<Vec3> targetPos;
    float MaxMoveSpeed = 5;
    float MinMoveSpeed = 3;
    float DefaultSpeed = 0;
    float minDistance = 4;

private:
    void GetNextTargetPos();
    void RotateToTarget();
    void UpdateMovePos();
    Vec3 Steering();
    Vec3 SteerTowards(Vec3 vector) const { return Steer(vector, MaxMoveSpeed, m_FtAIConfig->maxSteerForce); }

    std::shared_ptr<FAIConfig> m_FtAIConfig;
    std::optional<WanderRoute> m_Route;
    // One smoothing state serves both the position and the heading.
    Vec3 m_CurrentVelocity{0};
    ArrivalAction OnArrival;
    HeadingTurn m_Turn;
    bool m_IsRotateTarget = false;
    ArrivalAction OnRotArrival;
    bool m_IsCanMove = false;
    Vec3 collisionAvoidForce{0};
};

}  // namespace marlune
