// The level map of a sea area: a trail of level items, its children, along which a drag slides the camera. Pushing
// past an end of the trail, or tapping the gate, goes to the neighbouring sea area.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "levelmeta/map/ScaleLine.h"

namespace marlune {

class RigidBody;
struct UserAllLevelInfo;
struct UserInfo;

class SceneLevelManager : public SingletonComponent<SceneLevelManager>, public ScaleLine {
public:
    // Whether the map follows the pointer. Turning that off also ends a drag in progress.
    bool IsEnable() const { return isEnable; }
    void SetIsEnable(bool value);
    bool IsMove() const { return isMove; }
    void SetIsMove(bool value) { isMove = value; }

    // Opens the start popup.
    void LoadLevel(int levelId);
    // Goes to the next or the previous sea area, once LoadNextMap or LoadTopMap has asked for it.
    void LoadMap(bool next);
    void TopMap();

    // The sea area's row of the map table. A scene name is empty where there is no such neighbour.
    float Camera_z_min = 0;
    float Camera_z_max = 0;
    float CameraForce = 0;
    float Canvas_scale = 0;
    std::string NextScene;
    std::string TopScene;
    bool NextLoad = false;
    bool TopLoad = false;

    // A first push past the far or the near end arms the way out, and a further one asks for it.
    bool Next = false;
    bool Top = false;
    bool LoadNextMap = false;
    bool LoadTopMap = false;

protected:
    void OnCreated() override;
    void OnActivated() override { SetIsEnable(true); }
    void OnStarted() override;
    void OnFrame() override;
    void OnDeactivated() override { SetIsEnable(false); }

private:
    void InitLevelInfo();
    void SetLevelItem(int index, int levelId, int star, bool unLock, bool isAnimation);
    void StartLoadLevel();
    void LevelClick();

    void SetScale(SceneObject& item) const;
    void MapDrag();
    void TakePress(Vec2 point);
    void LoadWhenArmed(float depth);
    void Arm(float depth);
    bool HasReachedNextSeaArea() const;

    std::vector<Ref<SceneObject>> sonsList;
    int seaArea = 0;
    std::shared_ptr<UserInfo> userInfo;
    std::shared_ptr<UserAllLevelInfo> userAllLevelInfo;
    Ref<SceneObject> camera_Transform;
    Ref<RigidBody> camera_Rigidbody;
    // The pointer's height at the last step of the drag.
    float startPoint = 0;
    bool isMove = false;
    bool isEnable = true;
    // The map goes on reading the pointer while the next scene loads.
    bool m_IsLeaving = false;
};

// For a screen that opens over the map. It does nothing in a scene that has no map.
void SetMapDragEnabled(bool isEnabled);

}  // namespace marlune
