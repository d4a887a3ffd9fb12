// Holds the bus, and is the one road by which requests leave for the servers. Reach it through GameMain.
#pragma once

#include <optional>

#include "core/NetServerType.h"
#include "core/bus/Binder.h"

namespace marlune {

class MessageManager {
public:
    int bindIBindableToMessage(const std::shared_ptr<IBindable>& receiver);
    void unbindToMessage(int bindId);
    bool sendMsgToMainThread(const Message& msg);

    // False for an unknown server. The request is remembered unless it is the login, or an analytics event that
    // follows another request in its frame.
    bool sendMessageToServer(const Message& msg, NetServerType netServerType);
    // Repeats the remembered request, answered or not.
    bool ResendLastServerMessage();
    // Posts a reply and forgets its request. The network layer posts replies itself and does not come this way.
    void ServerMessageCallBack(int what, const ActionResult& actionResult);

private:
    BindToMessageBinder m_mainThreadMessageDispatcher;
    std::optional<Message> m_LastSendServerMsg;
    NetServerType m_LastSendServer = NetServerType::BranchServer;
    std::int64_t m_LastSendFrame = -1;
};

}  // namespace marlune
