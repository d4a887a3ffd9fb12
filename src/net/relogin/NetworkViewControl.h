// Logs in to the branch server again with the cached account, as soon as its screen shows and on each tap.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "net/relogin/INetworkView.h"

namespace marlune {

class ActionParam;
struct UserInfo;

// The values of a login to the current branch server.
ActionParam MakeLoginRequest(const UserInfo& userInfo);

class NetworkViewControl : public ViewBaseControl<INetworkView> {
public:
    using ViewBaseControl::ViewBaseControl;

protected:
    void onViewControlAwake() override;
    void onViewControlEnable() override;

private:
    struct BindProcesser;

    void ReLogin();
    void ReLoginResultHandler(bool result);
};

}  // namespace marlune
