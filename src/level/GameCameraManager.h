// A level shows two worlds: the 3D tank, and the flat world of the board and the screens. This converts places from
// the first to the second, and carries the tank's camera so that the target fish stays above the board.
#pragma once

#include "core/SingletonComponent.h"

namespace marlune {

class Camera;
class CameraEffectControl;

class GameCameraManager : public SingletonComponent<GameCameraManager> {
public:
    void OnInit(int levelId);

    Camera& FishTankCamera() const;
    Camera& UICamera() const;

    // The point of the flat world that covers a point of the tank. Its depth is of no use: callers keep their own.
    Vec3 ChangePosForm3DTo2D(Vec3 position) const;
    void OpenCameraShake(float time) const;

protected:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnDeactivated() override;

private:
    void StartFollowFish(Ref<SceneObject> fishGo, int fishId);
    void FollowFish();
    // How far the rig must move, at its own depth, for the fish to be on the held point of the screen.
    Vec3 OffsetTo(const SceneObject& fish) const;

    Ref<Camera> m_FishTankCamera;
    Ref<Camera> m_UICamera;
    Ref<CameraEffectControl> m_CameraEffectControl;
    Vec2 targetScreenPos{0};
    bool m_IsFollowFish = false;
    Ref<SceneObject> m_TargetFish;
    Vec3 m_CurrentVelocity{0};
    Vec3 m_CurRotVelocity{0};
};

}  // namespace marlune
