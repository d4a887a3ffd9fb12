// Keeps the fodder popup's counts current, and passes on the wish to feed or to buy.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "tankscreens/fodder/IFishTankFeedingView.h"

namespace marlune {

class FishTankFeedingViewControl : public ViewBaseControl<IFishTankFeedingView> {
public:
    using ViewBaseControl::ViewBaseControl;

protected:
    void onViewControlAwake() override;
    void onViewControlEnable() override;

private:
    struct BindProcesser;

    // How many kinds are listed, from the plain fodder on.
    static constexpr int gridNum = 1;

    void SetFodderInfo();
};

}  // namespace marlune
