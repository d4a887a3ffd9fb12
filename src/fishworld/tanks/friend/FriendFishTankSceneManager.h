// Runs the scene of a visit: shows the stored snapshot of the tank of the friend whom the blackboard names.
#pragma once

#include "core/SingletonComponent.h"
#include "core/ui/ScreenSlot.h"
#include "fishworld/tanks/friend/FriendFishTankAccessoryManager.h"
#include "fishworld/tanks/friend/FriendFishTankFishManager.h"

namespace marlune {

class FriendFishTankSceneManager : public SingletonComponent<FriendFishTankSceneManager> {
public:
    // Builds the fish and accessories anew, after the snapshot has changed.
    void UpdateFriendFishTank();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<UserFriendFishTankInfo> ReadSnapshot() const;
    void OpenFishTankUI() { m_View.Show(); }

    int userId = 0;
    // Without a snapshot there are no managers either, and only the way home is shown.
    std::shared_ptr<UserFriendFishTankInfo> userFriendFishTankInfo;
    std::optional<FriendFishTankFishManager> m_FriendFishTankFishManager;
    Ref<SceneObject> transform_FishRoot;
    std::optional<FriendFishTankAccessoryManager> m_FriendFishTankAccessoryManager;
    Ref<SceneObject> transform_AccessoryRoot;
    ScreenSlot m_View{ScreenFolder::kFriendFishTank, UIViewName::UIVN_FRIEND_FISH_TANK_VIEW};
};

}  // namespace marlune
