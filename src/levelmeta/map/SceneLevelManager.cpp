/*
 * Runs the map of one sea area until a neighbour is loaded. At the start it gives the items their
 * levels, stars and locks from the player's records, then does what the blackboard asks: open a
 * level, move the camera, or both. On each frame it rescales the items and, while enabled, turns
 * pointer movement into force on the camera. The camera's depth then decides the way out, first
 * arming it and later loading. LoadMap leaves the new area and level in the blackboard, where the
 * next scene's map picks them up.
 */
#include "levelmeta/map/SceneLevelManager.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/GameTags.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneManager.h"
#include "core/log/QXDebug.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserDataRoot.h"
#include "engine/base/Saturating.h"
#include "engine/base/Strings.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levelmeta/map/LevelItem.h"
#include "levelmeta/map/SeaAreas.h"

namespace marlune {
namespace {

// How far short of a level's item the camera stops, and how long it takes to get there.
constexpr float kViewingDistance = 3.5f;
constexpr float kArrivalSeconds = 1;

bool IsGateAt(Vec2 screenPoint) {
    const std::optional<CastHit> hit = Physics::Raycast(Camera::Main()->ScreenToRay(screenPoint));
    return hit && hit->object->Tag() == GameTags::GATE;
}

}  // namespace

void SceneLevelManager::SetIsEnable(bool value) {
    isEnable = value;
    isMove = isMove && value;
}

void SceneLevelManager::LoadLevel(int levelId) {
    next = false;
    top = false;
    // The level travels in the blackboard and not in the message, so it is stored before the
    // message is posted.
    PlayerprefsMg::Set(PlayerprefsStr::START_LEVEL_INFO, {.LevelId = levelId});
    PostToClient(GameMessageDefine::Open_Select_Level_View_Msg);
}

void SceneLevelManager::LoadMap(bool toNext) {
    const std::string& sceneName = toNext ? nextScene : topScene;
    // A second call while leaving would move seaArea on by two, and an empty scene name means
    // there is nowhere to go.
    if (m_IsLeaving || !(loadNextMap || loadTopMap) || sceneName.empty()) {
        return;
    }
    m_IsLeaving = true;
    // From here on seaArea is the destination. Going on from area 2 makes it 3 and takes the level
    // after area 3's last; going back makes it 1 and takes area 1's last.
    seaArea = SaturatingAdd(seaArea, toNext ? 1 : -1);
    // Only the level's place on the map is used: the first going on, the last coming back.
    const int levelId = SaturatingAdd(LastLevelOfSeaArea(seaArea), toNext ? 1 : 0);
    PlayerprefsMg::Set(PlayerprefsStr::INTO_MAIN_SCENE_INFO, {.MapId = seaArea});
    // StartLoadLevel reads this in the next scene: the camera moves to the level, but no popup
    // opens.
    PlayerprefsMg::Set(PlayerprefsStr::GAME_START_LOAD, {.Load = false, .LevelId = levelId, .CameraMove = true});
    FSceneManager::Instance().LoadNextScene(sceneName, AllEnum::LoadingViewType::LVT_V);
}

void SceneLevelManager::TopMap() {
    QXDebug::Log("上一个海区");
}

void SceneLevelManager::OnCreated() {
    // Camera::Main knows only cameras that have been activated, and none has yet.
    const std::vector<Ref<SceneObject>> cameras = World::FindAllWithTag("MainCamera");
    if (cameras.empty()) {
        throw std::runtime_error("The level map needs a camera tagged MainCamera");
    }
    camera_Transform = cameras.front();
    camera_Rigidbody = camera_Transform->Require<RigidBody>();
}

void SceneLevelManager::OnStarted() {
    sonsList = Object().Children();
    InitLevelInfo();
    StartLoadLevel();
}

void SceneLevelManager::OnFrame() {
    // Scaling goes on while dragging is disabled, because the camera can still be moving, as with
    // the tween at the start.
    for (const Ref<SceneObject>& item : sonsList) {
        SetScale(*item);
    }
    if (isEnable) {
        MapDrag();
    }
}

void SceneLevelManager::InitLevelInfo() {
    userInfo = lookup::User();
    userAllLevelInfo = UserDataRoot::Instance().GetUserAllLevelData().GetUserAllLevelInfo();
    seaArea = PlayerprefsMg::Require(PlayerprefsStr::INTO_MAIN_SCENE_INFO).MapId;

    const SharedList<UserLevelInfo>& records = userAllLevelInfo->UserLevelInfoList;
    // Records are indexed from zero, levels from one. If the previous area ends at level 20, place
    // 0 has index 20 and level 21. A level with a record is unlocked; beyond the records only the
    // one equal to CurCompleteMaxLevel is.
    for (int place = 0; place < std::ssize(sonsList); ++place) {
        const int index = SaturatingAdd(LastLevelOfSeaArea(SaturatingSub(seaArea, 1)), place);
        const int levelId = SaturatingAdd(index, 1);
        const bool isReached = levelId == userInfo->CurCompleteMaxLevel;
        if (index < std::ssize(records)) {
            SetLevelItem(place, records.at(index)->LevelId, records.at(index)->StarNum, true, isReached);
        } else {
            SetLevelItem(place, levelId, 0, isReached, isReached);
        }
    }
}

void SceneLevelManager::SetLevelItem(int index, int levelId, int star, bool unLock, bool isAnimation) {
    LevelItem& item = sonsList.at(index)->Require<LevelItem>();
    item.ShowLevel(levelId, star);
    item.SetAnimatorSpeed(isAnimation ? 1 : 0);

    Button& button = item.GetButton();
    // Cleared first, so that setting an item again does not make one click count twice.
    button.onClick.Clear();
    button.onClick.Add(this, &SceneLevelManager::LevelClick);
    button.SetInteractable(unLock);
}

void SceneLevelManager::StartLoadLevel() {
    const auto record = PlayerprefsMg::Get(PlayerprefsStr::GAME_START_LOAD);
    if (!record || record->LevelId <= 0) {
        return;
    }
    if (record->Load) {
        LoadLevel(record->LevelId);
    }
    if (record->CameraMove) {
        // The items are found by name, which must be the level's place on the map written as a
        // number.
        const SceneObject& item = Object().Child(std::to_string(MapPlaceOfLevel(record->LevelId)));
        // An item at z 20 brings the camera to 16.5.
        Tween::Move(*camera_Transform, Axis::Z, item.Position().z - kViewingDistance, kArrivalSeconds);
    }
}

void SceneLevelManager::LevelClick() {
    // The number is read back from the label that ShowLevel filled in, so that label must stay a
    // plain number.
    const int levelId = ParseInt(EventSystem::CurrentSelected()->Require<Text>("Text").GetText()).value();
    LoadLevel(levelId);
    SendAnalyticsEvent(fmt::format("Level{}icon_Click", levelId));
}

void SceneLevelManager::SetScale(SceneObject& item) const {
    const float dis = glm::distance(item.Position(), camera_Transform->Position());
    // With a line through distance 100 at scale 0 and distance 20 at scale 1, an item at 60 gets
    // 0.5. Sizes change without a jump at X2 only if canvas_scale equals the line's scale there.
    if (dis < X2) {
        item.SetLocalScale(Vec3(canvas_scale));
    } else {
        item.SetLocalScale(Vec3(dis <= X1 ? ScaleAt(dis) : 0));
    }
}

void SceneLevelManager::MapDrag() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed()) {
        TakePress(pointer);
    }
    if (Input::PointerReleased()) {
        isMove = false;
    } else if (isMove) {
        // The force follows the movement since the last frame: a pointer going from 400 down to
        // 380 gives 20 times cameraForce. Moving startPoint along means that a pointer held still
        // adds nothing.
        camera_Rigidbody->AddForce(kForward * cameraForce * (startPoint - pointer.y));
        startPoint = pointer.y;
    }

    Vec3 position = camera_Transform->Position();
    // Loading is checked before arming, so a push that arms the way out cannot also load in the
    // same frame.
    LoadWhenArmed(position.z);
    Arm(position.z);
    if (position.z <= camera_z_min || position.z >= camera_z_max) {
        // Stopping the camera and putting it back on the bound makes leaving take a fresh push.
        // Otherwise leftover momentum could carry it past the bound again and load at once.
        camera_Rigidbody->velocity = Vec3(0);
        position.z = std::clamp(position.z, camera_z_min, camera_z_max);
        camera_Transform->SetPosition(position);
    }
}

// A press on a menu or a popup is not the map's: scrolling a list must not leave the sea area behind it.
void SceneLevelManager::TakePress(Vec2 point) {
    const std::vector<Ref<SceneObject>> widgets = EventSystem::WidgetsAt(point);
    // Widgets of the map itself, such as a level's button, do not block the press, so a drag can
    // start on them.
    if (!widgets.empty() && !widgets.front()->IsBelow(Object())) {
        return;
    }
    startPoint = point.y;
    isMove = true;
    // The gate needs no arming push, but the player must have reached the next area, and no widget
    // may lie over the point.
    if (widgets.empty() && IsGateAt(point) && HasReachedNextSeaArea()) {
        loadNextMap = true;
        LoadMap(true);
    }
}

void SceneLevelManager::LoadWhenArmed(float depth) {
    if (depth > camera_z_max && next) {
        loadNextMap = true;
        next = false;
        LoadMap(true);
    } else if (depth < camera_z_min && top) {
        loadTopMap = true;
        top = false;
        LoadMap(false);
    }
}

void SceneLevelManager::Arm(float depth) {
    // Both comparisons are strict, so a camera resting exactly on a bound stays armed. Only moving
    // back inside disarms it.
    if (depth > camera_z_min && depth < camera_z_max) {
        next = false;
        top = false;
    } else if (depth > camera_z_max && !loadNextMap && HasReachedNextSeaArea()) {
        next = true;
        QXDebug::Log("准备进入下一个海区");
    } else if (depth < camera_z_min && !loadTopMap && seaArea > 1) {
        top = true;
        QXDebug::Log("准备返回上一个海区");
    }
}

bool SceneLevelManager::HasReachedNextSeaArea() const {
    // If this area ends at level 20, a CurCompleteMaxLevel of 21 opens the way and 20 does not.
    return userInfo->CurCompleteMaxLevel > LastLevelOfSeaArea(seaArea);
}

void SetMapDragEnabled(bool isEnabled) {
    if (const Ref<SceneLevelManager> map = SceneLevelManager::Existing()) {
        map->SetIsEnable(isEnabled);
    }
}

}  // namespace marlune
