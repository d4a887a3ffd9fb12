// The accessories of a friend's tank, built from the snapshot of it. They cannot be moved.
#pragma once

#include <map>

#include "engine/scene/SceneObject.h"

namespace marlune {

struct UserFriendFishTankInfo;

class FriendFishTankAccessoryManager {
public:
    FriendFishTankAccessoryManager(std::shared_ptr<UserFriendFishTankInfo> snapshot, SceneObject& parent)
        : userFriendFishTankInfo(std::move(snapshot)), transform_AccessoryParent(parent) {}

    void OnInit() { LoadAllAccessory(); }
    // Builds everything anew.
    void OnUpdate(std::shared_ptr<UserFriendFishTankInfo> snapshot);
    void OnDestroyed();

private:
    void LoadAllAccessory();

    std::shared_ptr<UserFriendFishTankInfo> userFriendFishTankInfo;
    // By sole id.
    std::multimap<int, Ref<SceneObject>> friendAllAccessoryDic;
    Ref<SceneObject> transform_AccessoryParent;
};

}  // namespace marlune
