// Shows the rewards in the blackboard's NEW_PLAYER_CHENK_IN_INFO, asks the server which day it is, and signs for it.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "metascreens/checkin/ICheckInView.h"

namespace marlune {

class CheckInViewControl : public ViewBaseControl<ICheckInView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void InitCheckInInfo();
    void OpenToday(int day);
    void CheckInClick();
    void ExitClick();

    // Whether the player has signed since the server last said that today is open.
    bool isCheck = false;
};

}  // namespace marlune
