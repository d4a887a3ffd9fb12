// Shows the line-up, asks the server to swap two positions, and leads to the fish book for any other change.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "tankscreens/lineup/IFishBattleView.h"

namespace marlune {

class FishBattleViewControl : public ViewBaseControl<IFishBattleView> {
public:
    using ViewBaseControl::ViewBaseControl;

protected:
    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;

private:
    struct BindProcesser;

    void UpdatePanel();
    void ExitClick();
};

}  // namespace marlune
