// The persistent connection to one server. It opens on the first send, matches replies to requests on a thread of its
// own, and hands them and the server's pushes to the main thread through two queues. No lock is held inside another.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/base/PendingWork.h"
#include "net/HeadFormater.h"
#include "net/NetPackage.h"

namespace marlune {

class SocketConnect {
public:
    static constexpr std::chrono::seconds TimeOut{30};
    static constexpr std::chrono::milliseconds HearInterval{10000};

    SocketConnect(int serverID, std::string host, int port, std::shared_ptr<const IHeadFormater> formater,
                  std::chrono::milliseconds heartbeatInterval = HearInterval);
    ~SocketConnect();

    // A request that cannot be sent comes back through Dequeue, at once or when it has timed out.
    void Send(const Bytes& data, const SocketPackage& package);
    std::optional<SocketPackage> Dequeue();
    std::optional<SocketPackage> DequeuePush();
    // Moves at most one expired request to the replies.
    void ProcessTimeOut();

    // Does nothing without a network. Throws when the connect fails.
    void Open();
    void EnsureConnected();
    bool IsOpen() const;
    // Pending requests stay, and time out.
    void Close();
    void ReBuildHearbeat();
    void Dispose() { _isDisposed = true; }

private:
    // One opened socket with its two threads.
    struct Link;

    class Queue {
    public:
        void Push(SocketPackage package);
        std::optional<SocketPackage> Pop(std::int64_t pushesHandled);

    private:
        std::mutex m_Lock;
        std::deque<SocketPackage> m_Packages;
    };

    bool PostSend(const Bytes& data);
    void ReceiveLoop(Link& link);
    void HeartbeatLoop(Link& link);
    void Deliver(Bytes frame);
    std::optional<SocketPackage> TakePending(const std::function<bool(const SocketPackage&)>& matches);
    void Fail(std::optional<SocketPackage> package, ErrorCode code, const std::string& description);
    void MarkPendingLost();
    // Holds a virtual clock while a reply can still come.
    void UpdateAwaited();

    int _serverID;
    std::string _host;
    int _port;
    std::shared_ptr<const IHeadFormater> _formater;
    std::chrono::milliseconds m_HeartbeatInterval;
    bool _isDisposed = false;

    std::atomic<std::int64_t> m_LastSendFrame = -1;
    std::atomic<std::int64_t> m_PushesReceived = 0;
    std::int64_t m_PushesHandled = 0;
    std::mutex m_SendListLock;
    std::deque<SocketPackage> _sendList;
    std::optional<PendingWork> m_Awaited;
    Queue _receiveQueue;
    Queue _pushQueue;
    // Last, because its threads use all of the above.
    std::unique_ptr<Link> m_Link;
};

}  // namespace marlune
