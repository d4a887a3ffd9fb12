// Puts the name of each medal that AchievementManager announces on the banner.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "metascreens/achievement/IAchievementView.h"

namespace marlune {

class AchievementViewControl : public ViewBaseControl<IAchievementView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlEnable() override;
    void SetAchievementInfo(int id);
};

}  // namespace marlune
