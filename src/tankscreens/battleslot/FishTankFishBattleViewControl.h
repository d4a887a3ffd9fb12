// Puts the fish on the blackboard into the line-up, in place of the one that the player picks.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "tankscreens/battleslot/IFishTankFishBattleView.h"

namespace marlune {

class FishTankFishBattleViewControl : public ViewBaseControl<IFishTankFishBattleView> {
public:
    using ViewBaseControl::ViewBaseControl;

protected:
    void onViewControlAwake() override;
    void onViewControlEnable() override;

private:
    struct BindProcesser;

    void UpdatePanel();
    void OkClick();
    void CancelClick() { CloseScreen(); }

    int soleId = 0;
};

}  // namespace marlune
