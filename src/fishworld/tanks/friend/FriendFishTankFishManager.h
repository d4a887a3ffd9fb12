// The fish of a friend's tank, built from the snapshot of it.
#pragma once

#include <map>
#include <optional>

#include "fishworld/behaviour/BoundaaryManager.h"

namespace marlune {

class FFTFish;
struct UserFishInfo;
struct UserFriendFishTankInfo;

class FriendFishTankFishManager {
public:
    FriendFishTankFishManager(std::shared_ptr<UserFriendFishTankInfo> snapshot, SceneObject& fishRoot)
        : userFriendFishTankInfo(std::move(snapshot)), transform_FishRoot(fishRoot) {}

    void OnInit();
    // Builds everything anew.
    void OnUpdate(std::shared_ptr<UserFriendFishTankInfo> snapshot);
    void OnDestroyed();

private:
    void LoadAllFish();
    Ref<FFTFish> ShowOneFTFish(const std::shared_ptr<UserFishInfo>& record);

    std::shared_ptr<UserFriendFishTankInfo> userFriendFishTankInfo;
    // By sole id.
    std::multimap<int, Ref<FFTFish>> friendAllFishDic;
    Ref<SceneObject> transform_FishRoot;
    // The swim boxes and the parent of the fish, below the root.
    Ref<SceneObject> transform_Boundary;
    Ref<SceneObject> transform_FishParent;
    std::optional<BoundaaryManager> m_BoundaaryManager;
};

}  // namespace marlune
