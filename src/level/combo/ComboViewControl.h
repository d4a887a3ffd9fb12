// Lets the combo display hear the board for as long as it is shown.
#pragma once

#include "board/QuorlRelay.h"
#include "core/ui/ViewBaseControl.h"
#include "level/combo/IComboView.h"

namespace marlune {

class ComboViewControl : public ViewBaseControl<IComboView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    void onViewControlEnable() override {
        QuorlRelay::dlgOnCombo.Add(this, [this](int combo) { View().DisplayComboOn(combo); });
        QuorlRelay::dlgOnComboEnd.Add(this, [this](int combo) { View().DisplayComboOver(combo); });
    }

    void onViewControlDisable() override {
        QuorlRelay::dlgOnCombo.RemoveAllOf(this);
        QuorlRelay::dlgOnComboEnd.RemoveAllOf(this);
    }
};

}  // namespace marlune
