// Puts the models of fish, accessories and scenery into a tank: the player's own, a friend's, or the preview tool's.
#pragma once

#include "engine/scene/SceneObject.h"

namespace marlune {

class BorderRange;
class BoundaaryManager;
struct UserAccessoryInfo;
struct UserFishInfo;

namespace TankModels {

// The children that every tank scene's manager has. The fish root holds the swim markers and then the fish's parent.
inline constexpr const char* kFishRoot = "FTFishManager";
inline constexpr const char* kAccessoryRoot = "FTAccessoryManager";
inline constexpr int kBoundaryIndex = 0;
inline constexpr int kFishParentIndex = 1;

// The range that a fish swims in. Null, after a logged error, when the tank has no marker for its layers: the fish is
// then left out, and the rest of the tank is built as usual.
std::shared_ptr<BorderRange> SwimRangeOf(BoundaaryManager& bounds, const UserFishInfo& fish);

// Those that make an object answer with an empty Ref, after a logged error, when there is no such model.
Ref<SceneObject> TakeFish(int fishId, SceneObject& parent, Vec3 position);
void ReleaseFish(int fishId, Ref<SceneObject> fish);
// Named "<kind>_<sole id>".
Ref<SceneObject> CreateFishObject(const UserFishInfo& fish, SceneObject& parent, Vec3 birthPosition);

Ref<SceneObject> CreateAccGo(const UserAccessoryInfo& accessory, SceneObject& parent);
// Position and scale are kept relative to the parent, and the rotation in the world.
void PlaceAccessory(const UserAccessoryInfo& accessory, SceneObject& object);
void ReadPlacement(const SceneObject& object, UserAccessoryInfo& accessory);

Ref<SceneObject> LoadFishTankBG(int fishTankId, SceneObject& parent);

}  // namespace TankModels
}  // namespace marlune
