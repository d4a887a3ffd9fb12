// Keeps the currency bar in step with the player's record, and credits energy as its countdown runs out.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "mainscene/wealth/bar/IWealthView.h"

namespace marlune {

class WealthViewControl : public ViewBaseControl<IWealthView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;

    void SetWealthyValue() const;
    void CheckUnlimitedEnergy() const;
    static void SetEnergyTimerShow(int seconds);

    // False until the numbers have been shown once.
    bool init = false;
};

}  // namespace marlune
