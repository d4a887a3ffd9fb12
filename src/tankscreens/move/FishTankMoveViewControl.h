// Sends the fish on the blackboard to the tank that the player chooses: fish that the player owns, from the fish book,
// or the fish that a call brought.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "tankscreens/move/IFishTankMoveView.h"

namespace marlune {

class FishTankMoveViewControl : public ViewBaseControl<IFishTankMoveView> {
public:
    using ViewBaseControl::ViewBaseControl;

protected:
    void onViewControlAwake() override;
    void onViewControlEnable() override;

private:
    struct BindProcesser;

    void Init();
    void PutClick(int fishTankId);
    void ExitClick() { CloseScreen(); }
};

}  // namespace marlune
