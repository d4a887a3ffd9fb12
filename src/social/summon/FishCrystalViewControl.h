// Asks the server for draws from the pool in the middle of the carousel, and shows what came. What a draw costs and
// gives reaches the player's data by itself.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "social/summon/IFishCrystalView.h"

namespace marlune {

class FishCrystalViewControl : public ViewBaseControl<IFishCrystalView> {
public:
    // No button of the screen draws ten.
    enum class DrawWay { Free = 1, Single, Ten, Ad };

    using ViewBaseControl::ViewBaseControl;

    static void FishCrystalCall(int pool, DrawWay way);

protected:
    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;

private:
    struct BindProcesser;

    void SwitchFishCrystalCallType(int pool);
    void SwitchSwitchReward(int pool) const;

    void ExitClick();
    static void TipClick();
    void SingleClick();
    void MultipleClick();

    // The pool last shown, or 0.
    int fishCrystal = 0;
};

}  // namespace marlune
