// Keeps one swimming fish for each fish record of the player's tank, and follows the records as they change.
#pragma once

#include <map>
#include <optional>

#include "core/bus/Receiver.h"
#include "fishworld/behaviour/BoundaaryManager.h"
#include "fishworld/behaviour/FAIManager.h"

namespace marlune {

// These two records are only declared here because the class holds them through shared pointers
// and references, which need no complete type.
class FTFish;
struct UserFishInfo;
struct UserFishTankInfo;

class FTFishManger : public Component {
public:
    // FishTankSceneManager::OnCreated calls this once it has found a tank, so the record passed
    // from there is not null. Before that, the id is 0 and the record pointer is empty.
    void OnInit(std::shared_ptr<UserFishTankInfo> fishTank);

protected:
    void OnActivated() override;
    void OnFrame() override { m_FTAIManager.AIUpdate(); }
    // Ends the message binding as the component goes inactive, so a later activation has to bind
    // again.
    void OnDeactivated() override { m_Binding.Unbind(); }

private:
    struct BindProcesser;

    void LoadALlFish();
    void UpdateUserFishTank();
    void UpdateUserFishInfo(const std::vector<int>& soleIds);
    void RemoveUserFishInfo(const std::vector<int>& soleIds);
    void ReadTankAgain();
    void ShowOrRelink(const std::shared_ptr<UserFishInfo>& record);
    Ref<FTFish> ShowOneFTFish(const std::shared_ptr<UserFishInfo>& record);

    int m_CurFishTankID = 0;
    std::shared_ptr<UserFishTankInfo> m_UserFishTankInfo;
    // By sole id.
    std::map<int, Ref<FTFish>> m_UserAllFish_Dic;
    Ref<SceneObject> m_FishTf;
    // Optional because a BoundaaryManager is built from the scene object that holds the swim
    // markers, so it cannot be made together with this component.
    std::optional<BoundaaryManager> m_BoundaaryManager;
    FAIManager m_FTAIManager;
    std::shared_ptr<FAIConfig> m_FtAIConfig;
    MessageBinding m_Binding;
};

}  // namespace marlune
