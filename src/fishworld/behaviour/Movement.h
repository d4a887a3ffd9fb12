// The motion of the simpler mover: it eases its heading towards a target and swims straight along it, with no flock.
#pragma once

#include <functional>

#include "fishworld/behaviour/SmallFishHelp.h"
#include "fishworld/behaviour/WanderRoute.h"

namespace marlune {

class Movement {
public:
    Movement();

    // The centre is what counts for arriving.
    void Oninit(SceneObject& fishGo, SceneObject& centerTf);
    void OnUpdate(float fishDeltaTime);
    void Destroy();

    bool IsRotateTarget() const { return m_IsRotateTarget; }
    // Starts the turn anew. It runs only while CanRotate is off, and does not end by itself.
    void SetIsRotateTarget(bool isRotateTarget);
    Vec3 RotateTarPos() const { return m_Turn.m_RotateTarPos; }
    void SetRotateTarPos(Vec3 direction) { m_Turn.m_RotateTarPos = direction; }
    // Shrinks the fish as it swims away from the viewer.
    void ApplySacle(float deltaTime);

    // In each frame the heading turns the share frame time / turnTime of the way.
    float turnTime = 0.5f;
    float MinDistance = 0;
    Vec3 TargetPos{0};
    float MoveSpeed = 0;
    bool CanMove = false;
    bool CanRotate = false;
    // Runs in every frame near the target, also while the fish is stopped.
    std::function<void()> OnArrival;

private:
    static constexpr float defaultMinDistance = 4;

    void ApplyMovement(float deltaTime);
    void AdjustOrientation(float deltaTime);
    float DistanceToTarget() const;

    Ref<SceneObject> m_FishGo;
    Ref<SceneObject> m_FishCenterTf;
    float pro_z = 0;
    bool m_IsRotateTarget = false;
    HeadingTurn m_Turn;
    Feeler m_Feeler;
};

}  // namespace marlune
