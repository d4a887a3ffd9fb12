/*
 * Builds an object for each accessory record of a friend's snapshot that has a model, and on an
 * update destroys them all and builds again from the new snapshot.
 */
#include "fishworld/tanks/friend/FriendFishTankAccessoryManager.h"

#include "data/player/UserFriendFishTankInfoData.h"
#include "fishworld/tanks/TankModels.h"

namespace marlune {

void FriendFishTankAccessoryManager::OnUpdate(std::shared_ptr<UserFriendFishTankInfo> snapshot) {
    OnDestroyed();
    userFriendFishTankInfo = std::move(snapshot);
    LoadAllAccessory();
}

void FriendFishTankAccessoryManager::OnDestroyed() {
    // The map is emptied before the objects are destroyed, so a second call finds nothing to do.
    for (const auto& [soleId, object] : std::exchange(friendAllAccessoryDic, {})) {
        if (object) {
            object->Destroy();
        }
    }
}

void FriendFishTankAccessoryManager::LoadAllAccessory() {
    for (const auto& record : userFriendFishTankInfo->UserAccessoryInfoList) {
        if (const Ref<SceneObject> object = TankModels::CreateAccGo(*record, *transform_AccessoryParent)) {
            // The multimap keeps both objects if two records share a sole id, so both are
            // destroyed later.
            friendAllAccessoryDic.emplace(record->AccessorySoleId, object);
            // An accessory that is not in the tank is built too, but stays inactive.
            object->SetActive(record->IsIntoFlag);
        }
    }
}

}  // namespace marlune
