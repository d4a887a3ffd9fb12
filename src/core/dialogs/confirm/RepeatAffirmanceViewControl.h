// Fills the confirmation dialog from the blackboard's REPEAT_AFFIRMANCE_INFO, and runs the opener's action on OK.
#pragma once

#include "core/dialogs/confirm/IRepeatAffirmanceView.h"
#include "core/ui/ViewBaseControl.h"

namespace marlune {

struct RepeatAffirmanceRecord;

class RepeatAffirmanceViewControl : public ViewBaseControl<IRepeatAffirmanceView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override { action = nullptr; }
    void Answer(bool isConfirmed);

    Action action;
};

// Leaves the record on the blackboard and shows the dialog.
void AskForConfirmation(const RepeatAffirmanceRecord& record);

}  // namespace marlune
