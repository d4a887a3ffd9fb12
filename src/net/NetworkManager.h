// What the game does about the network: it looks up the master server, shows failures as toasts, and logs in again
// when the session is lost. GameMain owns it.
#pragma once

#include "core/bus/Receiver.h"
#include "core/ui/ScreenSlot.h"
#include "net/PackageHead.h"

namespace marlune {

class NetworkManager : public Tracked {
public:
    // Blocks until the lookup has ended.
    void OnInit();
    void OnDestroy();

    // Shows a toast when the answer is no.
    bool IsConnectNetWork() const;

private:
    struct BindProcesser;

    static void GetMasterServerIp();
    void NetErrorHanler(eNetError type, int actionId, const std::string& text);
    void NetErrorCodeHanler(int errorCode);
    void ReConnect();
    void ReLoginSuccess();

    ScreenSlot m_NetworkView{ScreenFolder::kCommon, UIViewName::UIVN_COMMON_NetworkView};
    // Until a login has been accepted there is no session to lose: a refused login is the login screen's to show.
    bool m_HasLoggedIn = false;
    MessageBinding m_Binding;
};

}  // namespace marlune
