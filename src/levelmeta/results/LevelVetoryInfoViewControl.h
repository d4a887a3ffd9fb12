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

    // The server puts the fish into the default tank unasked, so this button has nothing to do.
    static void FishTankClick() {}
    void SellFishClick();
    void SellEvent() const;
    void OnFishPlacement(const Message& msg);
    static void SwitchFishTank();

    int levelId = 0;
    // A reward fish whose fate the player must settle before leaving. The server settles it itself, so there is none.
    int fishId = 0;
    // The exits that the player has chosen and not yet taken.
    bool back = false;
    bool mainScene = false;
    bool next = false;
};

}  // namespace marlune
