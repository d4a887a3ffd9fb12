// Keeps the tank's display current and opens the other tank screens. It also shows the outcome of the feeding, the
// expansions and the decorating that those screens ask the server for.
#pragma once

#include <memory>

#include "core/ui/ViewBaseControl.h"
#include "tankscreens/hud/IFishTankView.h"

namespace marlune {

struct UserFishTankInfo;

class FishTankViewControl : public ViewBaseControl<IFishTankView> {
public:
    using ViewBaseControl::ViewBaseControl;

protected:
    void onViewControlEnable() override;
    void onViewControlStart() override;
    void onViewShowComplete() override;
    void onViewControlDisable() override;

private:
    struct BindProcesser;

    void BindReplies();
    void UpdatePanel();
    void SetFishTankInfo();
    void SetMessage();
    void SetFodderNum();
    void UpdateNum(int current, int max, const std::string& type);
    void CheckAccessoryIsReceive();
    void ReceiveClick() const;
    void FriendClick();

    int fishTankId = 0;
    std::shared_ptr<UserFishTankInfo> userFishTankInfo;
};

}  // namespace marlune
