// Keeps one object for each accessory of the player's tank, hidden unless it has been put in. It follows the records as
// they change, and saves the place of an accessory that the player has dragged.
#pragma once

#include <map>

#include "core/bus/Receiver.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

struct UserAccessoryInfo;
struct UserFishTankInfo;

class FTAccessoryManager : public Tracked {
public:
    FTAccessoryManager(std::shared_ptr<UserFishTankInfo> fishTank, SceneObject& accParent);

    // The scene's manager calls these.
    void OnInit() { LoadAllAccessory(); }
    void OnActivated();
    void OnDeactivated() { m_Binding.Unbind(); }
    void OnDestroyed();

private:
    struct BindProcesser;

    void LoadAllAccessory();
    void UpdateUserFishTank();
    void UpdateUserAccInfo(const std::vector<int>& soleIds);
    void ReadTankAgain();
    void ShowAccGo(const UserAccessoryInfo& record);
    static void SetAccessoryGo(const UserAccessoryInfo& record, SceneObject& object);
    std::shared_ptr<UserAccessoryInfo> GetUserAccessoryInfo(int soleId) const;
    void MoveAccessory(int soleId);
    void UpdateFishTankInfo();

    int m_CurFishTankID;
    std::shared_ptr<UserFishTankInfo> m_UserFishTankInfo;
    // By sole id.
    std::map<int, Ref<SceneObject>> m_UserAllAccGo_Dic;
    Ref<SceneObject> m_AccParentTf;
    // Those whose place is still to be sent.
    std::vector<int> m_ModifyAccInfoIdList;
    MessageBinding m_Binding;
};

}  // namespace marlune
