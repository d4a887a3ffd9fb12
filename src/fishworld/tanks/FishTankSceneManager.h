// Runs the scene of the player's own tank: builds the fish and accessories of the tank that the blackboard names, and
// opens the screens over it.
#pragma once

#include "core/SingletonComponent.h"
#include "core/ui/ScreenSlot.h"
#include "fishworld/tanks/FTAccessoryManager.h"

namespace marlune {

class FTFishManger;

class FishTankSceneManager : public SingletonComponent<FishTankSceneManager> {
protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<UserFishTankInfo> ChooseTank() const;
    void OpenFishTankUI();

    int m_CurFishTankID = 0;
    Ref<FTFishManger> m_FTFishManger;
    Ref<SceneObject> m_TF_AccRoot;
    // Null when the player has no tank.
    std::unique_ptr<FTAccessoryManager> m_FTAccManager;
    ScreenSlot m_FishTankMainview{ScreenFolder::kFishTank, UIViewName::UIVN_FISH_TANK_FishTankView};
};

}  // namespace marlune
