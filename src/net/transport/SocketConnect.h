// The persistent connection to one server. It opens on the first send, and its own thread connects, writes, keeps the
// heartbeat and reads, all as asynchronous operations of one context, so that only that thread touches the socket.
// Replies are matched to requests there and handed, with the server's pushes, to the main thread through two queues,
// so that the main thread never waits for the network: it only hands over what to send. No lock is held inside
// another.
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
    // The pushes that wait for the main thread, which takes one a frame, hold about this much at most: beyond it the
    // connection is not read until they have been taken.
    static constexpr std::size_t kMostHeldPushBytes = 4 * 1024 * 1024;

    SocketConnect(int serverID, std::string host, int port, std::shared_ptr<const IHeadFormater> formater,
                  std::chrono::milliseconds heartbeatInterval = HearInterval);
    ~SocketConnect();

    // A request that cannot be sent comes back through Dequeue, at once or when it has timed out.
    void Send(const Bytes& data, const SocketPackage& package);
    std::optional<SocketPackage> Dequeue();
    std::optional<SocketPackage> DequeuePush();
    // Moves at most one expired request to the replies.
    void ProcessTimeOut();

    // Does nothing without a network. The link's own thread connects; when it cannot, the requests that wait for it
    // come back through Dequeue as failed.
    void Open();
    void EnsureConnected();
    bool IsOpen() const;
    // Pending requests stay, and time out.
    void Close();
    void ReBuildHearbeat();
    void Dispose() { _isDisposed = true; }

private:
    // One opened socket with its thread.
    struct Link;

    class Queue {
    public:
        void Push(SocketPackage package);
        // Main thread only, and so is the end of a link that waits for room.
        std::optional<SocketPackage> Pop(std::int64_t pushesHandled);
        // True when what waits holds at most that many bytes. Otherwise false, and once a Pop has brought it down to
        // that, it calls the action, unless Forget came first.
        bool HasRoomOrCall(std::size_t mostHeld, std::function<void()> action);
        void Forget();

    private:
        static std::size_t Weight(const SocketPackage& package);

        std::mutex m_Lock;
        std::deque<SocketPackage> m_Packages;
        // Each package's weight as it came, whatever its reader holds later.
        std::deque<std::size_t> m_Weights;
        std::size_t m_Held = 0;
        std::size_t m_RoomAt = 0;
        std::function<void()> m_OnRoom;
    };

    bool PostSend(const Bytes& data, const SocketPackage& package);
    // Gives back as failed the requests that the link that could not connect was to carry.
    void FailUnsent();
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
    // Last, because its thread uses all of the above.
    std::unique_ptr<Link> m_Link;
};

}  // namespace marlune
