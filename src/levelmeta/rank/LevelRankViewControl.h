// Each time the strip opens, asks the server how the friends did in the level of the blackboard's START_LEVEL_INFO.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "levelmeta/rank/ILevelRankView.h"

namespace marlune {

class LevelRankViewControl : public ViewBaseControl<ILevelRankView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;
    struct RankInfo;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void OnRanking(const Message& msg);
};

}  // namespace marlune
