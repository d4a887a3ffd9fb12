/*
 * Sends a login built from the cached account when the view is enabled and again when the button
 * is tapped. The reply reaches the bound receiver, which judges it by its UserID and passes the
 * result on: success is posted to the client, and failure leaves the button on screen.
 */
#include "net/relogin/NetworkViewControl.h"

#include "core/GameConfig.h"
#include "core/Messaging.h"
#include "core/bus/MessageLog.h"
#include "data/player/UserDataRoot.h"
#include "engine/base/Log.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {

ActionParam MakeLoginRequest(const UserInfo& userInfo) {
    return {
        {"MobileType", userInfo.MobileType},
        {"Pid", userInfo.PassportId},
        {"Pwd", userInfo.Password},
        {"DeviceID", userInfo.DeviceID},
        {"GameType", 0},
        {"ScreenX", userInfo.ScreenWidth},
        {"ScreenY", userInfo.ScreenHeight},
        {"RetailID", userInfo.RetailId},
        {"ServerID", GameConfig::BranchServerIP},
        {"ClientAppVersion", userInfo.GameVersion},
        {"UserOrigin", userInfo.UserOrigin},
    };
}

struct NetworkViewControl::BindProcesser : Receiver<NetworkViewControl> {
    HandlerTable Handlers() override { return {BIND_TO_MESSAGE(ProtocolMessageDefine::BS_Login, ReceiveLogin)}; }

    void ReceiveLogin(const Message& msg) {
        LogMessageReceived(msg, "收到消息 ");
        LogMessageReceived(msg);
        // The null test has to come first, as the reply is read only when the message carries an
        // object.
        owner->ReLoginResultHandler(msg.obj && !msg.Reply().Get<std::string>("UserID").empty());
    }
};

void NetworkViewControl::onViewControlAwake() {
    View().SetReLoginClick([this] { ReLogin(); });
}

void NetworkViewControl::onViewControlEnable() {
    // Bound before the login is sent, so that its reply finds a receiver.
    m_Binding.Bind<BindProcesser>(*this);
    View().ShowWaitHint();
    ReLogin();
}

void NetworkViewControl::ReLogin() {
    // Without a server address nothing is sent and the panel stays as it is, which after enabling
    // is the wait hint.
    if (GameConfig::BranchServerIP.empty()) {
        return;
    }
    View().ShowReLogin();
    const std::shared_ptr<UserInfo> userInfo = UserDataRoot::Instance().GetUserData().GetUserInfo();
    SendToBranchServer(ProtocolMessageDefine::BS_Login, MakeLoginRequest(*userInfo), Waiting::Shown);
}

void NetworkViewControl::ReLoginResultHandler(bool result) {
    if (result) {
        PostToClient(GameMessageDefine::Network_Relogin_Success_Msg);
    } else {
        View().ShowReLogin();
    }
}

}  // namespace marlune
