// OK gives the level up; NO returns to it.
#pragma once

#include "core/dialogs/exit/IDialogView.h"
#include "core/ui/ViewBaseControl.h"

namespace marlune {

class DialogViewControl : public ViewBaseControl<IDialogView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    void onViewControlAwake() override;
    void Stay();
    void Leave();
};

}  // namespace marlune
