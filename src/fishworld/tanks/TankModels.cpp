/*
 * Makes the scene objects for fish, accessories and scenery, and places them under a parent. Fish
 * and accessories come from the object pool under a name derived from their kind, while scenery is
 * instantiated from a loaded prefab. Callers look up a fish's swim range first, since its birth
 * position is taken from that range.
 */
#include "fishworld/tanks/TankModels.h"

#include <fmt/format.h>

#include "core/resource/ObjectPool.h"
#include "core/resource/ResManager.h"
#include "data/player/UserAccessoryInfo.h"
#include "data/player/UserFishInfo.h"
#include "engine/base/Log.h"
#include "engine/scene/Prefab.h"
#include "fishworld/behaviour/BoundaaryManager.h"

namespace marlune::TankModels {
namespace {

constexpr const char* kFishFolder = "Prefabs/Model/Fish";
constexpr const char* kAccessoryFolder = "Prefabs/Model/Accessory";
constexpr const char* kSceneryFolder = "Prefabs/Model/FishTankBG";

std::string FishModelName(int fishId) {
    return fmt::format("Fish_{}", fishId);
}

}  // namespace

std::shared_ptr<BorderRange> SwimRangeOf(BoundaaryManager& bounds, const UserFishInfo& fish) {
    std::shared_ptr<BorderRange> range = bounds.GetBorderRangeByIndex(fish.SwimBoardNo);
    if (!range) {
        Console::Error(fmt::format("The fish {} of kind {} is left out: this tank has no swim range {}",
                                   fish.FishSoleId, fish.FishID, fish.SwimBoardNo));
    }
    return range;
}

Ref<SceneObject> TakeFish(int fishId, SceneObject& parent, Vec3 position) {
    const Ref<SceneObject> fish = ObjectPool::Instance().GetGo(kFishFolder, FishModelName(fishId));
    // A missing model falls through to the return, so callers have to test the Ref before using
    // it.
    if (fish) {
        fish->SetParent(parent, KeepPose::Local);
        // The pose is set in full after the change of parent, because an object from the pool may
        // still have the pose of its last use.
        fish->SetPosition(position);
        fish->SetRotation(kNoRotation);
        fish->SetLocalScale(Vec3(1));
    }
    return fish;
}

void ReleaseFish(int fishId, Ref<SceneObject> fish) {
    // The folder and name must match those used in TakeFish, so pass the same fish id: one taken
    // as 12 goes back under "Fish_12".
    ObjectPool::Instance().ReleaseGo(PoolObjectType::POT_Template, kFishFolder, FishModelName(fishId), fish);
}

Ref<SceneObject> CreateFishObject(const UserFishInfo& fish, SceneObject& parent, Vec3 birthPosition) {
    const Ref<SceneObject> object = TakeFish(fish.FishID, parent, birthPosition);
    if (object) {
        // Kind 12 with sole id 345 becomes "12_345". FriendFishTankView splits this name to find
        // the fish's record, so the format must change in both places.
        object->SetName(fmt::format("{}_{}", fish.FishID, fish.FishSoleId));
    }
    return object;
}

Ref<SceneObject> CreateAccGo(const UserAccessoryInfo& accessory, SceneObject& parent) {
    const std::string kind = std::to_string(accessory.AccessoryId);
    // Accessory kind 7 loads the model "Accessory_7", and the object is then named just "7".
    const Ref<SceneObject> object = ObjectPool::Instance().GetGo(kAccessoryFolder, "Accessory_" + kind);
    if (object) {
        object->SetParent(parent, KeepPose::Local);
        object->SetName(kind);
        // Placed only once it has its parent, since the stored position and scale are relative to
        // it.
        PlaceAccessory(accessory, *object);
    }
    return object;
}

void PlaceAccessory(const UserAccessoryInfo& accessory, SceneObject& object) {
    object.SetLocalPosition(accessory.AccPositon.V3());
    object.SetEulerAngles(accessory.AccRotation.V3());
    object.SetLocalScale(accessory.AccScale.V3());
}

// Reads each value in the same space in which PlaceAccessory writes it, so that storing and
// placing again leaves the object where it was. A change to one needs the same change to the
// other.
void ReadPlacement(const SceneObject& object, UserAccessoryInfo& accessory) {
    accessory.AccPositon.Fill(object.LocalPosition());
    accessory.AccRotation.Fill(object.EulerAngles());
    accessory.AccScale.Fill(object.LocalScale());
}

Ref<SceneObject> LoadFishTankBG(int fishTankId, SceneObject& parent) {
    const auto scenery =
        ResManager::Instance().Load<Prefab>(kSceneryFolder, fmt::format("FishTankBG_{}", fishTankId), false);
    // The scenery starts at the parent's own position and rotation. Without a prefab the result is
    // an empty Ref.
    return scenery ? &scenery->Instantiate(parent.Position(), parent.Rotation(), parent) : nullptr;
}

}  // namespace marlune::TankModels
