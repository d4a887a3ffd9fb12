/*
 * Connects the network client's failures with what the player sees. OnInit looks up the master
 * server and then subscribes to Net's two error callbacks and to the login messages. A lost
 * session after a login opens the relogin view, and the relogin message closes it and has GameMain
 * resend.
 */
#include "net/NetworkManager.h"

#include "core/GameConfig.h"
#include "core/GameMain.h"
#include "core/bus/MessageLog.h"
#include "core/overlays/ToastManager.h"
#include "engine/device/Device.h"
#include "net/Net.h"
#include "net/transport/HttpRequest.h"

namespace marlune {
namespace {

// Bounds how long OnInit can hold up the start of the game.
constexpr std::chrono::seconds kLookupLimit{10};

}  // namespace

struct NetworkManager::BindProcesser : Receiver<NetworkManager> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Login_Success_Msg, ReceiveLoginSuccess),
            BIND_TO_MESSAGE(GameMessageDefine::Network_Relogin_Success_Msg, ReceiveReLoginSuccess),
        };
    }

    void ReceiveLoginSuccess(const Message&) { owner->m_HasLoggedIn = true; }

    void ReceiveReLoginSuccess(const Message& msg) {
        LogMessageReceived(msg, "收到消息 ");
        owner->ReLoginSuccess();
    }
};

void NetworkManager::OnInit() {
    GetMasterServerIp();
    Net::Instance().NetErrorCallback.Add(this, &NetworkManager::NetErrorHanler);
    Net::Instance().NetErrorCodeCallback.Add(this, &NetworkManager::NetErrorCodeHanler);
    m_Binding.Bind<BindProcesser>(*this);
}

// Undoes the subscriptions of OnInit, which hold a pointer to this object. Net may not exist any
// more at this point, hence the check.
void NetworkManager::OnDestroy() {
    if (const Ref<Net> net = Net::Existing()) {
        net->NetErrorCallback.RemoveAllOf(this);
        net->NetErrorCodeCallback.RemoveAllOf(this);
    }
    m_Binding.Unbind();
}

bool NetworkManager::IsConnectNetWork() const {
    const bool isReachable = Device::IsNetworkReachable();
    if (!isReachable) {
        ShowSadToast("未链接网络...");
    }
    return isReachable;
}

void NetworkManager::GetMasterServerIp() {
    // A game without any servers, as tools and tests run it, has nothing to look up.
    if (GameConfig::HttpIP.empty()) {
        return;
    }
    const HttpRequest lookup(GameConfig::HttpIP + "/environment.php?&UserOrigin=" + GameConfig::UserOrigin +
                             "&Version=" + GameConfig::GameVersion);
    // The reply is only looked at once the lookup has ended; running out of time counts as an
    // error of its own. After an error MasterSeverIP keeps the value it had.
    const std::optional<std::string> error = lookup.IsDone(kLookupLimit) ? lookup.Reply().error : "No answer in time";
    if (error) {
        Console::Error("The master server cannot be looked up at " + GameConfig::HttpIP + ": " + *error);
        return;
    }
    GameConfig::MasterSeverIP = lookup.Reply().body;
    Console::Log("主控地址" + GameConfig::MasterSeverIP);
}

// Connection failures and timeouts are treated alike: only the text is shown.
void NetworkManager::NetErrorHanler(eNetError, int, const std::string& text) {
    ShowSadToast(text);
}

void NetworkManager::NetErrorCodeHanler(int errorCode) {
    if (errorCode != wire::kStatusSessionLost) {
        return;
    }
    if (m_HasLoggedIn) {
        ReConnect();
    } else {
        Console::Log("No session yet, so there is none to log in again to");
    }
}

// Opens the relogin view and sends nothing itself. Without a network the player gets only the
// toast from IsConnectNetWork, and the view stays as it was.
void NetworkManager::ReConnect() {
    if (IsConnectNetWork()) {
        m_NetworkView.Show();
    }
}

void NetworkManager::ReLoginSuccess() {
    m_NetworkView.Close();
    GameMain::Instance().resendMessageToServer();
}

}  // namespace marlune
