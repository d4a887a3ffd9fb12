// Feeds a friend's fish, reports a cleaned tank, shows what the server gives for either, and leads home.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "fishworld/tanks/friend/IFriendFishTankView.h"

namespace marlune {

class FriendFishTankViewControl : public ViewBaseControl<IFriendFishTankView> {
public:
    using ViewBaseControl::ViewBaseControl;

protected:
    void onViewControlAwake() override;
    void onViewControlEnable() override;

private:
    struct BindProcesser;

    void SetFriendFishTankInfo();
    static void HomeClick();
    void FeedingClick() const;
    void FishTankIsClean() const;

    int userId = 0;
    std::shared_ptr<UserFriendFishTankInfo> userFriendFishTankInfo;
};

}  // namespace marlune
