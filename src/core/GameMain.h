// The root object: the way to the bus, to the servers and to the server's clock. It sits on the persistent root.
// Making it looks up the master server, which blocks, and binds the screen creators. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/NetServerType.h"
#include "core/SingletonComponent.h"
#include "core/bus/IBindable.h"
#include "engine/base/DateTime.h"

namespace marlune {

class MessageManager;
class NetworkManager;

class GameMain : public SingletonComponent<GameMain> {
public:
    GameMain();
    ~GameMain() override;

    // The bus does not keep the receiver alive. MessageBinding does both for its owner.
    int bindToMessage(const std::shared_ptr<IBindable>& receive);
    void unbindToMessage(int bindId);
    // Every handler has run when this returns.
    bool sendMessageToClient(const Message& msg);

    // The reply comes later, on the bus, under the request's number. Without a network these show a toast and fail.
    bool sendMessageToServer(const Message& msg, NetServerType netServerType);
    bool resendMessageToServer();

    DateTime ServerTime() const { return m_ServerTime; }
    // Throws, and changes nothing, when the text is not a date.
    void SetServierTime(const std::string& serverTime);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void AddCreator();
    Routine RunServerClock();

    std::unique_ptr<MessageManager> m_mainTreadMessageMgr;
    std::unique_ptr<NetworkManager> m_NetworkManager;
    std::vector<std::shared_ptr<IBindable>> _bindObjectList;
    DateTime m_ServerTime{};
    bool m_IsUpdServerTime = false;
    RoutineHandle m_ServerClock;
};

}  // namespace marlune
