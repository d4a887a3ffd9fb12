// Finds room for the reward fish in the blackboard's GAME_SETTLEMENT_INFO: in another tank, in one that is bought, or
// in one that is expanded. The tank that is selected when the picker is left becomes the player's default tank, and
// gets the fish if that is still waiting and there is room.
#pragma once

#include <map>

#include "core/ui/ViewBaseControl.h"
#include "levelmeta/picker/ISettlementSwitchFishTankView.h"
#include "levelmeta/tankslots/TankRequests.h"

namespace marlune {

class SettlementSwitchFishTankViewControl : public ViewBaseControl<ISettlementSwitchFishTankView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    static constexpr int gridNum = 4;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    static void OpenPanel() { RequestTankList(); }
    void ShowTanks(const std::vector<TankFill>& tanks);
    void SetFishTankInfo(int tankType);
    void SetLockFishTankInfo(int firstLockedSlot);

    void PutInFishTank(int tankType);
    static void ExpansionFishTank(int tankType);
    static void BuyFishTank(int tankType);
    void ExitClick();
    void MakeDefault(int tankType);
    void OnDefaultTankSet();
    void OnFishPlaced();

    // The selected tank type.
    int select = 0;
    std::vector<ISettlementSwitchFishTankView::TankPictures> seaAreaIcons;
    // The owned tanks by type, as the server last listed them.
    // By tank type, from the last list of tanks: how many fish each holds, and how many it may hold now.
    std::map<int, int> numDic;
    std::map<int, int> maxNumDic;
    // The tank that was last asked to be the default. The player's record may not have caught up when the reply comes.
    int m_NewDefaultTank = 0;
    bool m_IsFishPlaced = false;
};

}  // namespace marlune
