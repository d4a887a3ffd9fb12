// Feeds or advances the fish on the blackboard. Which of the two is settled once, when the popup opens.
#pragma once

#include <memory>

#include "core/ui/ViewBaseControl.h"
#include "tankscreens/levelup/IFishTankFishLevelUpView.h"

namespace marlune {

struct UserPropInfo;

class FishTankFishLevelUpViewControl : public ViewBaseControl<IFishTankFishLevelUpView> {
public:
    using ViewBaseControl::ViewBaseControl;

protected:
    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;

private:
    struct BindProcesser;

    void UpdatePanel();
    void ShowFodderOwned();
    void LeftClick();
    void RightClick();
    void LevelClick();
    void AdvencedClick();

    // The store's own record, which its merges change in place.
    std::shared_ptr<UserFishInfo> userFishInfo;
    bool isLevel = true;
    // The fodder, or an empty record while the player has none.
    std::shared_ptr<UserPropInfo> userPropInfo;
};

}  // namespace marlune
