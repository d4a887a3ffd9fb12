// Shows the level in the blackboard's START_LEVEL_INFO with its targets and the props that can be taken into it. Go
// asks the server, which takes the energy and the props; only when it agrees does the level's scene load.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "levelmeta/start/IStartGamePopUpView.h"

namespace marlune {

struct LevelConditionInfo;

class StartGamePopUpViewControl : public ViewBaseControl<IStartGamePopUpView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void ShowAdvisedCapacity();
    void ShowTargets(const LevelConditionInfo& level);
    void ShowProps();

    void GoClick();
    void BackClick();
    static void ShopClick();
    void OnStartAnswered(const Message& msg);
    void StartGame();

    int levelNum = 0;
    int levelStarNum = 0;
    // The backdrop of a boss fish.
    IStartGamePopUpView::Icon seaAreaIcon;
};

}  // namespace marlune
