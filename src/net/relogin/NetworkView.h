// The screen that covers the game while its session is being renewed: a hint to wait, or a button to try again.
#pragma once

#include "core/ui/ViewBase.h"
#include "net/relogin/INetworkView.h"

namespace marlune {

class NetworkView : public ViewBase<INetworkView> {
public:
    void ShowWaitHint() override { ShowPanels(true, false); }
    void ShowReLogin() override { ShowPanels(false, true); }
    void SetReLoginClick(Action action) override;

protected:
    void onViewAwake() override;

private:
    void ShowPanels(bool waitHint, bool reLogin);

    Ref<SceneObject> m_WaitHint;
    Ref<SceneObject> m_ReLogin;
    Ref<Button> m_Btn_ReLogin;
};

}  // namespace marlune
