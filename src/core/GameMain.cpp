/*
 * Owns the message bus and the network manager, and binds the screen creators to the bus. Messages
 * for the client go straight to the bus, while those for the server need a live connection first.
 * It also keeps a server clock, which starts at the first time received and is advanced by a
 * routine.
 */
#include "core/GameMain.h"

#include "core/CoreWiring.h"
#include "core/GameConfig.h"
#include "core/bus/MessageManager.h"
#include "core/loading/LoadingViewCreator.h"
#include "engine/Engine.h"
#include "net/NetworkManager.h"

namespace marlune {

GameMain::GameMain() = default;
GameMain::~GameMain() = default;

int GameMain::bindToMessage(const std::shared_ptr<IBindable>& receive) {
    return m_mainTreadMessageMgr->bindIBindableToMessage(receive);
}

void GameMain::unbindToMessage(int bindId) {
    m_mainTreadMessageMgr->unbindToMessage(bindId);
}

bool GameMain::sendMessageToClient(const Message& msg) {
    return m_mainTreadMessageMgr->sendMsgToMainThread(msg);
}

bool GameMain::sendMessageToServer(const Message& msg, NetServerType netServerType) {
    // The manager is null once this component is torn down; sending then answers false.
    return m_NetworkManager && m_NetworkManager->IsConnectNetWork() &&
           m_mainTreadMessageMgr->sendMessageToServer(msg, netServerType);
}

bool GameMain::resendMessageToServer() {
    return m_NetworkManager && m_NetworkManager->IsConnectNetWork() && m_mainTreadMessageMgr->ResendLastServerMessage();
}

void GameMain::SetServierTime(const std::string& serverTime) {
    const std::optional<DateTime> time = ParseDateTime(serverTime);
    if (!time) {
        throw std::invalid_argument("The server's time is not a date: " + serverTime);
    }
    m_ServerTime = *time;
    m_IsUpdServerTime = true;
    // The old routine has to end first, or two of them would each add a second per second.
    m_ServerClock.Stop();
    m_ServerClock = StartRoutine(RunServerClock());
}

void GameMain::OnCreated() {
    // The bus comes first because AddCreator binds to it.
    m_mainTreadMessageMgr = std::make_unique<MessageManager>();
    Engine::AtShutdown(GameConfig::ForgetServers);
    m_NetworkManager = std::make_unique<NetworkManager>();
    m_NetworkManager->OnInit();
    AddCreator();
}

// The bus is kept to the destructor, so that other components can still unbind while they are torn down.
void GameMain::OnDestroyed() {
    m_IsUpdServerTime = false;
    // The member is emptied before OnDestroy runs, so a send made during the shutdown finds null
    // and is refused.
    std::exchange(m_NetworkManager, nullptr)->OnDestroy();
    _bindObjectList.clear();
}

void GameMain::AddCreator() {
    _bindObjectList.push_back(std::make_shared<LoadingViewCreator>());
    if (CoreWiring::makeCreators) {
        // Binding waits until the list is complete, and the loading screen's creator stays first.
        std::ranges::move(CoreWiring::makeCreators(), std::back_inserter(_bindObjectList));
    }
    for (const std::shared_ptr<IBindable>& creator : _bindObjectList) {
        bindToMessage(creator);
    }
}

// Deliberately not tied to the device's clock, which the player can change.
Routine GameMain::RunServerClock() {
    while (m_IsUpdServerTime) {
        co_await WaitSeconds(1);
        m_ServerTime += std::chrono::seconds(1);
    }
}

}  // namespace marlune
