/*
 * Wraps GameMain's bus and server calls. The server senders meet in one helper, which builds the
 * message and hands it over unless the engine is quitting.
 */
#include "core/Messaging.h"

#include "core/GameMain.h"
#include "engine/Engine.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

bool SendToServer(NetServerType server, int what, const ActionParam& request, Waiting waiting) {
    const Message msg = MessageFactory::CreateServerMessage(what, request, waiting == Waiting::Shown);
    // The quitting test comes first, because Instance may have to make a GameMain, and that throws
    // during a quit.
    return !Engine::IsQuitting() && GameMain::Instance().sendMessageToServer(msg, server);
}

}  // namespace

void PostToClient(const Message& msg) {
    // While quitting, a GameMain that still exists is used; without one the message is dropped,
    // since making one would throw.
    if (GameMain::Existing() || !Engine::IsQuitting()) {
        GameMain::Instance().sendMessageToClient(msg);
    }
}

bool SendToBranchServer(int what, const ActionParam& request, Waiting waiting) {
    return SendToServer(NetServerType::BranchServer, what, request, waiting);
}

bool SendToMasterServer(int what, const ActionParam& request, Waiting waiting) {
    return SendToServer(NetServerType::MainServer, what, request, waiting);
}

bool SendAnalyticsEvent(const std::string& eventId) {
    return SendToBranchServer(ProtocolMessageDefine::BS_NormalGameRecord, {{"EventId", eventId}}, Waiting::Hidden);
}

}  // namespace marlune
