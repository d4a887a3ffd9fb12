// Shows the won level in the blackboard's GAME_SETTLEMENT_INFO and leads on from it. When the server says that the
// reward fish found no room, it opens the tank picker.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "levelmeta/results/ILevelVetoryInfoView.h"

namespace marlune {

class LevelVetoryInfoViewControl : public ViewBaseControl<ILevelVetoryInfoView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewShowComplete() override;
    void onViewControlDisable() override { View().SetButtonActive(true); }
    void SetInfo();

    void NextClick();
    void MainSceneClick();
    void BackClick();
    void LeaveUnlessFishWaits();
    void TakeChosenExits();
    void NextFunction();
    void MainSceneFunction();
    void BackFunction();

    void FishTankClick() const;
    void SellFishClick();
    void SellEvent() const;
    void OnFishPlacement(const Message& msg);
    void SwitchFishTank() const;

    int levelId = 0;
    // The kind of the fish that the level gave, or 0.
    int fishId = 0;
    // The server found no room for the fish, which then waits for the player to choose a tank or release it.
    bool fishWaits = false;
    // The exits that the player has chosen and not yet taken.
    bool back = false;
    bool mainScene = false;
    bool next = false;
};

}  // namespace marlune
