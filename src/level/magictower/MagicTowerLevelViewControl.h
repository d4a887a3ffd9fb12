// Turns a star of the magic tower into a special piece: a line for the first, a bomb and a colour bomb for the others.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "engine/routine/Routine.h"
#include "level/magictower/IMagicTowerLevelView.h"

namespace marlune {

class MagicTowerLevelViewControl : public ViewBaseControl<IMagicTowerLevelView> {
public:
    using ViewBaseControl::ViewBaseControl;

    // Start it on the view's host.
    Routine UpgradeConvertProp(int level);

private:
    void onViewControlEnable() override { View().SetViewActive(false, Vec3(0)); }
};

}  // namespace marlune
