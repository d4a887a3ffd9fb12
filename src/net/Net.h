// The front of the network client. It sends each request over its server's socket or over HTTP, and each frame hands
// one reply and one push of every connection to the bus. Screens go through core/Messaging.h. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/NetServerType.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "net/GameAction.h"

namespace marlune {

class IHeadFormater;
class SocketConnect;
struct HttpPackage;
struct NetPackage;
struct SocketPackage;

class Net : public Component {
public:
    enum class Status { eStartRequest, eEndRequest };

    static constexpr int NETSUCCESS = 0;
    static constexpr std::chrono::seconds OVER_TIME{30};

    // Made on first use; it outlasts scene switches.
    static Net& Instance();
    // Never makes one.
    static Ref<Net> Existing() { return s_instance; }
    static constexpr int NetSuccess() { return NETSUCCESS; }
    // Shows or closes the waiting panel.
    static void RequestDelegate(Status status);

    // An address with "http" in it is reached over HTTP, a "host:port" over a socket. A socket keeps its first address.
    void SetUrl(const std::string& url, NetServerType serverType);
    // Throws for an unknown number, a missing int value or a port that is no number; nothing is sent then.
    void Send(int actionId, ReplyCallback callback, const ActionParam& actionParam, int serverId, bool bShowLoading);
    void ReBuildHearbeat();

    void OnNetTimeOut(int actionId);
    void OnNetError(int actionId, const std::string& text);

    // Told when an HTTP request that shows the waiting panel starts and ends.
    std::function<void(Status)> RequestNotify;
    Event<eNetError, int, const std::string&> NetErrorCallback;
    // Told of the status that asks for a new login.
    Event<int> NetErrorCodeCallback;
    // Sees each reply first, and stops its decode by answering false. The reader is null when no reply arrived.
    std::function<bool(NetReader*)> CommonCallback;
    std::shared_ptr<const IHeadFormater> HeadFormater;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnQuit() override;
    void OnDestroyed() override;

private:
    struct Connection {
        int serverId;
        std::shared_ptr<SocketConnect> socket;
    };

    SocketConnect* FindOrMakeSocket(int serverId);
    void SendBySocket(const std::shared_ptr<GameAction>& action, const ActionParam& actionParam, int serverId,
                      bool showLoading);
    void SendByHttp(const std::shared_ptr<GameAction>& action, const ActionParam& actionParam, int serverId,
                    bool showLoading);
    Routine HttpGetRequest(std::shared_ptr<HttpPackage> package, bool showLoading);
    void OnHttpRespond(const HttpPackage& package);
    void OnSocketRespond(const SocketPackage& package);
    void OnRespond(const NetPackage& package);
    void OnPushCallback(SocketPackage package);

    static inline Ref<Net> s_instance;

    std::string strUrl;
    NetServerType currentServerType = NetServerType::MainServer;
    // In the order of first use.
    std::vector<Connection> mSocket_List;
};

}  // namespace marlune
