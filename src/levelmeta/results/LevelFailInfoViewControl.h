// Shows the lost level in the blackboard's GAME_SETTLEMENT_INFO, and leads back to the map.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "levelmeta/results/ILevelFailInfoView.h"

namespace marlune {

class LevelFailInfoViewControl : public ViewBaseControl<ILevelFailInfoView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void SetInfo();
    void HomeClick() const;
    void BackClick() const;

    int levelId = 0;
};

}  // namespace marlune
