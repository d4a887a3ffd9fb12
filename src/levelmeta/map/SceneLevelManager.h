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
    void LoadMap(bool toNext);
    void TopMap();

    // The sea area's row of the map table. A scene name is empty where there is no such neighbour.
    float Camera_z_min() const { return camera_z_min; }
    void Camera_z_min(float value) { camera_z_min = value; }
    float Camera_z_max() const { return camera_z_max; }
    void Camera_z_max(float value) { camera_z_max = value; }
    float CameraForce() const { return cameraForce; }
    void CameraForce(float value) { cameraForce = value; }
    float Canvas_scale() const { return canvas_scale; }
    void Canvas_scale(float value) { canvas_scale = value; }
    const std::string& NextScene() const { return nextScene; }
    void NextScene(std::string value) { nextScene = std::move(value); }
    const std::string& TopScene() const { return topScene; }
    void TopScene(std::string value) { topScene = std::move(value); }
    bool NextLoad() const { return nextLoad; }
    void NextLoad(bool value) { nextLoad = value; }
    bool TopLoad() const { return topLoad; }
    void TopLoad(bool value) { topLoad = value; }

    // A first push past the far or the near end arms the way out, and a further one asks for it.
    bool Next() const { return next; }
    void Next(bool value) { next = value; }
    bool Top() const { return top; }
    void Top(bool value) { top = value; }
    bool LoadNextMap() const { return loadNextMap; }
    void LoadNextMap(bool value) { loadNextMap = value; }
    bool LoadTopMap() const { return loadTopMap; }
    void LoadTopMap(bool value) { loadTopMap = value; }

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
    bool next = false;
    bool top = false;
    bool loadNextMap = false;
    bool loadTopMap = false;
    float camera_z_min = 0;
    float camera_z_max = 0;
    float cameraForce = 0;
    float canvas_scale = 0;
    std::string nextScene;
    std::string topScene;
    // Kept from the table; the map does not use them.
    bool nextLoad = false;
    bool topLoad = false;
    // The map goes on reading the pointer while the next scene loads.
    bool m_IsLeaving = false;
};

// For a screen that opens over the map. It does nothing in a scene that has no map.
void SetMapDragEnabled(bool isEnabled);

}  // namespace marlune
