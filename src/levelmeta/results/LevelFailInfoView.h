// The widgets of the screen after a lost level.
#pragma once

#include "core/ui/ViewBase.h"
#include "levelmeta/results/ILevelFailInfoView.h"

namespace marlune {

class LevelFailInfoView : public ViewBase<ILevelFailInfoView> {
public:
    void SetScore(int num, int energy) override;

private:
    void onViewAwake() override;
};

}  // namespace marlune
