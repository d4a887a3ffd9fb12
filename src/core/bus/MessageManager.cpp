/*
 * Delivers messages to bound receivers at once, inside the caller's own call, and hands requests
 * to the network layer. A request that was handed over may also be remembered with its server, so
 * that it can be repeated later.
 */
#include "core/bus/MessageManager.h"

#include "core/GameConfig.h"
#include "core/bus/MessageFactory.h"
#include "core/log/QXDebug.h"
#include "engine/base/Time.h"
#include "net/Net.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

// While a server's address is not known, the request goes to wherever the network layer pointed before.
bool Send(const Message& msg, NetServerType server) {
    // Refuses any other server before the network layer is touched.
    if (server != NetServerType::MainServer && server != NetServerType::BranchServer) {
        return false;
    }
    const std::string& address =
        server == NetServerType::MainServer ? GameConfig::MasterSeverIP : GameConfig::BranchServerIP;
    if (!address.empty()) {
        Net::Instance().SetUrl(address, server);
    }
    // A request without a payload goes out with default parameters. A payload of any type but
    // ActionParam makes As throw, and nothing is sent.
    const ActionParam request = msg.obj ? msg.obj.As<ActionParam>() : ActionParam();
    Net::Instance().Send(msg.what, nullptr, request, static_cast<int>(server), msg.bvalue);
    return true;
}

}  // namespace

int MessageManager::bindIBindableToMessage(const std::shared_ptr<IBindable>& receiver) {
    return m_mainThreadMessageDispatcher.bind(receiver);
}

void MessageManager::unbindToMessage(int bindId) {
    m_mainThreadMessageDispatcher.unbind(bindId);
}

bool MessageManager::sendMsgToMainThread(const Message& msg) {
    m_mainThreadMessageDispatcher.invoke(msg.what, msg);
    return true;
}

bool MessageManager::sendMessageToServer(const Message& msg, NetServerType netServerType) {
    if (!Send(msg, netServerType)) {
        return false;
    }
    // A tap often sends its request and then counts itself. It is the request that must survive a lost session.
    const bool countsLastRequest = msg.what == ProtocolMessageDefine::BS_NormalGameRecord && m_LastSendServerMsg &&
                                   m_LastSendServerMsg->what != msg.what && m_LastSendFrame == Time::FrameCount();
    // If a purchase and then a BS_NormalGameRecord go out in frame 100, the purchase stays
    // remembered. A record sent in frame 101 takes its place.
    if (msg.what != ProtocolMessageDefine::BS_Login && !countsLastRequest) {
        m_LastSendFrame = Time::FrameCount();
        m_LastSendServerMsg = msg;
        m_LastSendServer = netServerType;
    }
    return true;
}

bool MessageManager::ResendLastServerMessage() {
    // Having nothing to repeat counts as success. Calling Send directly leaves the remembered
    // request and its frame unchanged.
    return !m_LastSendServerMsg || Send(*m_LastSendServerMsg, m_LastSendServer);
}

void MessageManager::ServerMessageCallBack(int what, const ActionResult& actionResult) {
    // Forgotten before the reply is posted, because a handler may send a new request with the same
    // number, and that one must stay remembered.
    if (m_LastSendServerMsg && m_LastSendServerMsg->what == what) {
        m_LastSendServerMsg.reset();
    }
    QXDebug::Log("服务器消息回调:" + std::to_string(what));
    sendMsgToMainThread(MessageFactory::CreateMessage(what, Payload(actionResult)));
}

}  // namespace marlune
