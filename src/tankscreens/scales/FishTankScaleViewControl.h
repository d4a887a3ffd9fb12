// Lists the player's scales and boxes, and asks the server to upgrade scales, to make a fish, or to open a box.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "tankscreens/scales/IFishTankScaleView.h"

namespace marlune {

class FishTankScaleViewControl : public ViewBaseControl<IFishTankScaleView> {
public:
    using ViewBaseControl::ViewBaseControl;

protected:
    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;

private:
    struct BindProcesser;

    void UpdatePanel();
    void SwitchToggle();
    void ItemClick(int propTypeId);
    void HomeClick();
    void SetUpgradeCount(int count);
    void AddClick() { SetUpgradeCount(View().GetLevelNum() + 1); }
    void SubClick() { SetUpgradeCount(View().GetLevelNum() - 1); }
    void MaxClick();
    void LevelClick();
    void SynthesisClick() const;

    // The chosen prop's type, or 0.
    int propId = 0;
};

}  // namespace marlune
