/*
 * When a target fish is chosen, a tween carries the rig until the fish should be at the held
 * point. Its completion turns on following, which then moves the rig smoothly on each late frame.
 * Both steps take their distance from OffsetTo.
 */
#include "level/GameCameraManager.h"

#include "engine/base/Time.h"
#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "level/CurrentLevel.h"
#include "level/GameEventDelegate.h"
#include "pieces/effects/CameraEffectControl.h"

namespace marlune {
namespace {

// As shares of the screen.
constexpr Vec2 kHeldPoint{0.5f, 0.775f};
constexpr float kGlideSeconds = 1;
constexpr float kFollowSmoothTime = 0.1f;
constexpr float kTiltSmoothTime = 0.5f;

}  // namespace

void GameCameraManager::OnCreated() {
    m_FishTankCamera = Object().Require<Camera>("FishTank Camera");
    m_UICamera = World::Find("UICamera")->Require<Camera>();
    m_CameraEffectControl = Object().GetOrAddComponent<CameraEffectControl>();
    // Turns the shares into pixels: a screen of 1000 by 2000 gives (500, 1550). This is measured
    // once, at creation.
    targetScreenPos = Display::Size() * kHeldPoint;
}

void GameCameraManager::OnInit(int) {
    // Subscribing belongs here and not in OnCreated: GameSceneManager empties the hub just before
    // it initialises its managers, so an earlier subscription could be lost.
    GameEventDelegate::Act_ChooseFishTarget.Add(this, &GameCameraManager::StartFollowFish);
}

void GameCameraManager::OnDeactivated() {
    GameEventDelegate::Act_ChooseFishTarget.RemoveAllOf(this);
}

Camera& GameCameraManager::FishTankCamera() const {
    return *m_FishTankCamera;
}

Camera& GameCameraManager::UICamera() const {
    return *m_UICamera;
}

Vec3 GameCameraManager::ChangePosForm3DTo2D(Vec3 position) const {
    // The screen is the common ground of the two cameras: the tank's camera projects the point,
    // and the UI camera turns that pixel back into a place in its own world.
    return m_UICamera->ScreenToWorld(m_FishTankCamera->WorldToScreen(position));
}

void GameCameraManager::OpenCameraShake(float time) const {
    if (m_CameraEffectControl) {
        m_CameraEffectControl->OpenShake(*m_FishTankCamera, time);
    }
}

Vec3 GameCameraManager::OffsetTo(const SceneObject& fish) const {
    const Vec3 position = fish.Position();
    const Vec3 held = m_FishTankCamera->ScreenToWorld({targetScreenPos, position.z});
    // With the held point at (1, 4) and the fish at (3, 5), the rig must move by (2, 1). The zero
    // keeps its depth.
    return {Vec2(position - held), 0};
}

void GameCameraManager::StartFollowFish(Ref<SceneObject> fishGo, int) {
    // The goal is fixed when the glide starts. A fish that swims on meanwhile is caught up with by
    // FollowFish, which waits for the completion so that the two don't both move the rig.
    Tween::Move(Object(), Object().Position() + OffsetTo(*fishGo), kGlideSeconds).OnComplete(this, [this, fishGo] {
        m_IsFollowFish = true;
        m_TargetFish = fishGo;
    });
}

void GameCameraManager::OnLateFrame() {
    if (m_IsFollowFish) {
        FollowFish();
    }
}

void GameCameraManager::FollowFish() {
    if (HasPlayEnded() || !m_TargetFish) {
        // The rig stays where it is once play has ended or the fish is gone.
        return;
    }
    SceneObject& rig = Object();
    const float deltaTime = Time::DeltaTime();
    const Vec3 wanted = rig.Position() + OffsetTo(*m_TargetFish);
    // The velocity is a member because SmoothDamp carries it from one frame to the next; a local
    // one would restart the motion every time.
    rig.SetPosition(SmoothDamp(rig.Position(), wanted, m_CurrentVelocity, kFollowSmoothTime, deltaTime));

    // Looking down lifts the rig back out of the sea floor.
    if (rig.Position().y < 0) {
        const Vec3 angles = rig.EulerAngles();
        // The goal is always one kRight beyond the present angles, so the tilt goes on for as long
        // as the rig is below zero and stops there, with no final angle set.
        rig.SetEulerAngles(SmoothDamp(angles, angles + kRight, m_CurRotVelocity, kTiltSmoothTime, deltaTime));
    }
}

}  // namespace marlune
