/*
 * Keeps one TCP connection to a server and matches what comes back to what was sent. Send lists a
 * request as pending and posts its frame to the link; a frame with the same MsgId takes the
 * request off the list into the receive queue, and one that matches none goes to the push queue. A
 * request that cannot be written, whose connect fails or that waits too long comes back through
 * the receive queue with an error. The link's thread shares the list and the queues with the
 * callers, so these have locks.
 */
#include "net/transport/SocketConnect.h"

#include <fmt/format.h>
#include <algorithm>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "net/NetReader.h"
#include "net/NetWriter.h"
#include "net/messages/Catalogue.h"

namespace marlune {
namespace {

using asio::ip::tcp;

constexpr std::chrono::seconds kConnectLimit{10};
constexpr std::chrono::seconds kSendLimit{5};

}  // namespace

// Asio allows no two threads on one socket, so everything that touches it runs on the link's thread, as asynchronous
// operations of the link's context: the connect, the writes, the heartbeat's timer and the reads. Other threads only
// post to that context. So neither a connect nor a server that does not read holds up the main thread, and closing
// gives up whatever is under way at once.
struct SocketConnect::Link {
    // A frame to write, and the request that it carries; none for the heartbeat.
    struct Outgoing {
        Bytes data;
        std::optional<SocketPackage> request;
    };

    Link(SocketConnect& owner, std::string host, int port)
        : _owner(owner), _host(std::move(host)), _port(port), m_KeepRunning(context.get_executor()) {}

    ~Link() {
        Close();
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    void Start() {
        asio::post(context, [this] { Connect(); });
        _thread = std::thread(&Link::Run, this);
    }

    // Safe on any thread: the link ends on its own thread, and the destructor waits for that.
    void Close() {
        closed = true;
        asio::post(context, [this] { End(); });
    }

    // False once the link has closed.
    bool Post(Outgoing frame) {
        if (closed) {
            return false;
        }
        asio::post(context, [this, frame = std::move(frame)]() mutable { Enqueue(std::move(frame)); });
        return true;
    }

    void SetHeartbeat(Bytes heartbeat) {
        asio::post(context, [this, heartbeat = std::move(heartbeat)]() mutable { m_Heartbeat = std::move(heartbeat); });
    }

    // A handler that throws closes the link, whose other handlers still run to their end.
    void Run() {
        for (;;) {
            try {
                // Returns once End has released m_KeepRunning and the last handler has run; after
                // an exception it can simply be called again.
                context.run();
                return;
            } catch (const std::exception& error) {
                Console::Log(fmt::format("catch{}", error.what()));
                Console::Log("SelectError Close Socket");
                End();
            }
        }
    }

    void Connect() {
        if (m_HasEnded) {
            return;
        }
        tcp::resolver::results_type addresses;
        try {
            addresses = tcp::resolver(context).resolve(tcp::v4(), _host, std::to_string(_port));
        } catch (const std::exception& error) {
            LogConnectFailure(error.what());
            End();
            return;
        }
        m_ConnectTimer.expires_after(kConnectLimit);
        // An expired timer closes the socket, which makes the connect fail as aborted; the flag
        // lets OnConnected log a timeout instead. A cancelled timer arrives with an error and
        // closes nothing.
        m_ConnectTimer.async_wait([this](asio::error_code error) {
            m_HasConnectTimedOut = !error;
            if (!error) {
                socket.close(error);
            }
        });
        socket.async_connect(*addresses.begin(), [this](asio::error_code error) { OnConnected(error); });
    }

    void OnConnected(asio::error_code error) {
        m_ConnectTimer.cancel();
        if (m_HasEnded) {
            return;
        }
        if (!error) {
            // If the timer closed the socket just after the connect succeeded, this call fails,
            // and the connect counts as failed.
            socket.set_option(tcp::no_delay(true), error);
        }
        if (error) {
            LogConnectFailure(m_HasConnectTimedOut ? asio::error_code(asio::error::timed_out).message()
                                                   : error.message());
            End();
            return;
        }
        m_IsConnected = true;
        m_NextHeartbeat = std::chrono::steady_clock::now() + _owner.m_HeartbeatInterval;
        AwaitHeartbeat();
        ReadNext();
        WriteNext();
    }

    void LogConnectFailure(const std::string& reason) const {
        Console::Log(fmt::format("The connect to {}:{} failed: {}", _host, _port, reason));
    }

    // It comes every interval from the connect, whatever else is sent.
    void AwaitHeartbeat() {
        m_HeartbeatTimer.expires_at(m_NextHeartbeat);
        m_HeartbeatTimer.async_wait([this](asio::error_code error) {
            if (error || m_HasEnded) {
                return;
            }
            // Counted from the time that was due, not from now, so that delays do not add up: with
            // an interval of 10 seconds and a handler that runs at 20.3, the next one is still due
            // at 30.
            m_NextHeartbeat += _owner.m_HeartbeatInterval;
            AwaitHeartbeat();
            if (!m_Heartbeat.empty()) {
                Enqueue({m_Heartbeat, std::nullopt});
            }
        });
    }

    void Enqueue(Outgoing frame) {
        if (!m_HasEnded) {
            m_Outgoing.push_back(std::move(frame));
            WriteNext();
        }
    }

    // One frame at a time, each within the send limit.
    void WriteNext() {
        if (!m_IsConnected || m_HasEnded || m_IsWriting || m_Outgoing.empty()) {
            return;
        }
        m_IsWriting = true;
        // An expired timer's handler may already be queued when its write ends, too late to
        // cancel. If it belongs to write 4 and OnWritten has started write 5 by then, m_IsWriting
        // is true again, and only the number keeps it from ending the link.
        const std::uint64_t write = ++m_Writes;
        m_SendTimer.expires_after(kSendLimit);
        m_SendTimer.async_wait([this, write](asio::error_code error) {
            if (!error && m_IsWriting && write == m_Writes) {
                OnSendTimedOut();
            }
        });
        // The buffer only points at the bytes, so the frame stays at the front until OnWritten;
        // adding to the back of a deque leaves references to its elements valid.
        asio::async_write(socket, asio::buffer(m_Outgoing.front().data),
                          [this](asio::error_code error, std::size_t) { OnWritten(error); });
    }

    // Not sent in time: what is pending stays so until it times out.
    void OnSendTimedOut() {
        Console::Log("asyncSend error close socket");
        if (!m_Outgoing.front().request) {
            Console::Log("send heartbeat paketage fail");
        }
        End();
    }

    void OnWritten(asio::error_code error) {
        m_IsWriting = false;
        m_SendTimer.cancel();
        // End has already dealt with the pending requests, so the write that it cancelled must not
        // report its own as well.
        if (m_HasEnded) {
            return;
        }
        if (error) {
            OnSendError(m_Outgoing.front(), error.message());
            End();
            return;
        }
        m_Outgoing.pop_front();
        WriteNext();
    }

    // A request comes back at once.
    void OnSendError(const Outgoing& frame, const std::string& reason) {
        if (const std::optional<SocketPackage>& request = frame.request) {
            Console::Log(fmt::format("Socket send actionId: {} error{}", request->ActionId, reason));
            const auto isThisOne = [&](const SocketPackage& pending) { return pending.MsgId == request->MsgId; };
            // When the request has already been taken off the list, say by ProcessTimeOut,
            // TakePending finds nothing and Fail does nothing, so it does not come back twice.
            _owner.Fail(_owner.TakePending(isThisOne), ErrorCode::ConnectError, reason);
        } else {
            Console::Write(LogType::Exception, fmt::format("{} (in the heartbeat)", reason));
        }
    }

    // A server that pushes faster than the main thread takes them waits, its frames unread, until the main thread has
    // made room.
    void ReadNext() {
        const auto resume = [this] { asio::post(context, [this] { ReadNext(); }); };
        if (m_HasEnded || !_owner._pushQueue.HasRoomOrCall(kMostHeldPushBytes, resume)) {
            return;
        }
        asio::async_read(socket, asio::buffer(m_Count), [this](asio::error_code error, std::size_t) {
            if (!m_HasEnded && !IsReadFailure(error)) {
                ReadFrame();
            }
        });
    }

    void ReadFrame() {
        const int length = wire::Peek<int>(m_Count);
        // Checked before the resize, where a negative length would become an enormous size. Run
        // catches the exception and ends the link.
        if (length < 0 || length > wire::kMaxMessageSize) {
            throw std::length_error("A frame cannot be " + std::to_string(length) + " bytes long");
        }
        m_Frame.resize(length);
        asio::async_read(socket, asio::buffer(m_Frame), [this](asio::error_code error, std::size_t) {
            if (!m_HasEnded && !IsReadFailure(error)) {
                // The reply must be in the queue before UpdateAwaited may drop m_Awaited, so that
                // there is no moment when it is neither awaited nor ready.
                _owner.Deliver(std::exchange(m_Frame, {}));
                _owner.UpdateAwaited();
                ReadNext();
            }
        });
    }

    // Ends the link for a read that failed or found the connection closed.
    bool IsReadFailure(asio::error_code error) {
        if (!error) {
            return false;
        }
        if (error == asio::error::eof || error == asio::error::connection_reset) {
            Console::Log("Close Socket");
        } else {
            Console::Log(fmt::format("catch{}", error.message()));
            Console::Log("SelectError Close Socket");
        }
        End();
        return true;
    }

    // Cancels whatever is under way, whose handlers then find the link ended. What a connected link leaves pending
    // can only time out; what waited for a connect that never came comes back failed.
    void End() {
        if (std::exchange(m_HasEnded, true)) {
            return;
        }
        // Comes before the pending requests are settled. Send lists a request before it posts the
        // frame, so one whose frame was still accepted is on the list by the time it is settled
        // below, and later frames are refused.
        closed = true;
        m_ConnectTimer.cancel();
        m_SendTimer.cancel();
        m_HeartbeatTimer.cancel();
        asio::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        // The queue stays when the link goes, and the action it may hold posts to this link's
        // context.
        _owner._pushQueue.Forget();
        m_KeepRunning.reset();
        if (m_IsConnected) {
            _owner.MarkPendingLost();
        } else {
            _owner.FailUnsent();
        }
    }

    SocketConnect& _owner;
    std::string _host;
    int _port;
    std::atomic<bool> closed = false;
    asio::io_context context;
    tcp::socket socket{context};

    // The rest is the link's thread's own.
    asio::executor_work_guard<asio::io_context::executor_type> m_KeepRunning;
    asio::steady_timer m_ConnectTimer{context};
    asio::steady_timer m_SendTimer{context};
    asio::steady_timer m_HeartbeatTimer{context};
    std::chrono::steady_clock::time_point m_NextHeartbeat;
    bool m_HasConnectTimedOut = false;
    bool m_IsConnected = false;
    bool m_HasEnded = false;
    bool m_IsWriting = false;
    std::uint64_t m_Writes = 0;
    std::deque<Outgoing> m_Outgoing;
    Bytes m_Heartbeat;
    Bytes m_Count = Bytes(wire::kCountSize, '\0');
    Bytes m_Frame;
    // Last, so that it has ended before the rest goes.
    std::thread _thread;
};

std::size_t SocketConnect::Queue::Weight(const SocketPackage& package) {
    // What a package, its reader and its place in the queue cost besides the bytes.
    constexpr std::size_t kPackageBytes = 512;
    // A package with 1000 bytes in its reader weighs 1512 and one without a reader 512, so that
    // many tiny ones add up too.
    return kPackageBytes + (package.Reader ? package.Reader->Buffer().size() : 0);
}

void SocketConnect::Queue::Push(SocketPackage package) {
    const std::lock_guard guard(m_Lock);
    m_Weights.push_back(Weight(package));
    m_Held += m_Weights.back();
    m_Packages.push_back(std::move(package));
}

// The test and the storing share one lock, so that a Pop cannot make room unnoticed between them.
// Exactly mostHeld still counts as room, so one more package can take the total past it; the
// action then waits until m_Held is back down to the limit.
bool SocketConnect::Queue::HasRoomOrCall(std::size_t mostHeld, std::function<void()> action) {
    const std::lock_guard guard(m_Lock);
    if (m_Held <= mostHeld) {
        return true;
    }
    m_RoomAt = mostHeld;
    m_OnRoom = std::move(action);
    return false;
}

void SocketConnect::Queue::Forget() {
    const std::lock_guard guard(m_Lock);
    m_OnRoom = nullptr;
}

std::optional<SocketPackage> SocketConnect::Queue::Pop(std::int64_t pushesHandled) {
    std::function<void()> onRoom;
    std::optional<SocketPackage> package;
    {
        const std::lock_guard guard(m_Lock);
        // Only the front is looked at, so a package that must wait holds up those behind it. It
        // waits while its SendFrame is the current frame, and until enough pushes are handled:
        // with PushesAhead 3 and 2 handled it stays, with 3 it goes.
        if (m_Packages.empty() || m_Packages.front().SendFrame == Time::FrameCount() ||
            m_Packages.front().PushesAhead > pushesHandled) {
            return std::nullopt;
        }
        package = std::move(m_Packages.front());
        m_Packages.pop_front();
        m_Held -= m_Weights.front();
        m_Weights.pop_front();
        if (m_OnRoom && m_Held <= m_RoomAt) {
            onRoom = std::exchange(m_OnRoom, nullptr);
        }
    }
    // Run with the lock released, so that the action may come back to this queue without a
    // deadlock.
    if (onRoom) {
        onRoom();
    }
    return package;
}

SocketConnect::SocketConnect(int serverID, std::string host, int port, std::shared_ptr<const IHeadFormater> formater,
                             std::chrono::milliseconds heartbeatInterval)
    : _serverID(serverID),
      _host(std::move(host)),
      _port(port),
      _formater(std::move(formater)),
      m_HeartbeatInterval(heartbeatInterval) {}

SocketConnect::~SocketConnect() = default;

void SocketConnect::Send(const Bytes& data, const SocketPackage& package) {
    if (!IsOpen()) {
        // The closed link's threads must be gone before a request that they could give up on is pending.
        Close();
    }
    {
        // Listed before the frame is posted, since the reply could otherwise arrive first and be
        // taken for a push.
        const std::lock_guard guard(m_SendListLock);
        _sendList.push_back(package);
    }
    m_LastSendFrame = Time::FrameCount();
    UpdateAwaited();
    // With no link to take the frame the request stays listed as lost, and comes back when
    // ProcessTimeOut finds it expired.
    if (!PostSend(data, package)) {
        MarkPendingLost();
    }
}

std::optional<SocketPackage> SocketConnect::Dequeue() {
    return _receiveQueue.Pop(m_PushesHandled);
}

std::optional<SocketPackage> SocketConnect::DequeuePush() {
    std::optional<SocketPackage> push = _pushQueue.Pop(m_PushesHandled);
    m_PushesHandled += push ? 1 : 0;
    return push;
}

void SocketConnect::ProcessTimeOut() {
    const double now = Time::RealTime();
    const auto hasExpired = [now](const SocketPackage& pending) {
        return now - pending.SendTime > std::chrono::duration<double>(TimeOut).count();
    };
    // TakePending yields one request, so a call returns at most one that has expired, lost ones
    // included; the next needs another call.
    Fail(TakePending(hasExpired), ErrorCode::TimeOutError, "TimeOut");
}

void SocketConnect::Open() {
    if (!Device::IsNetworkReachable()) {
        return;
    }
    m_Link = std::make_unique<Link>(*this, _host, _port);
    ReBuildHearbeat();
    m_Link->Start();
}

void SocketConnect::EnsureConnected() {
    if (!IsOpen()) {
        Open();
    }
}

bool SocketConnect::IsOpen() const {
    return m_Link && !m_Link->closed;
}

// Returns when the link's thread has ended, with the pending requests settled by End. It must not
// be called on that thread, which cannot join itself.
void SocketConnect::Close() {
    m_Link.reset();
}

void SocketConnect::ReBuildHearbeat() {
    Bytes heartbeat = _formater->BuildHearbeatPackage(_serverID);
    if (m_Link) {
        m_Link->SetHeartbeat(std::move(heartbeat));
    }
}

bool SocketConnect::PostSend(const Bytes& data, const SocketPackage& package) {
    EnsureConnected();
    return IsOpen() && m_Link->Post({data, package});
}

void SocketConnect::FailUnsent() {
    const auto isUnsent = [](const SocketPackage& pending) { return !pending.IsLost; };
    // Taken under the lock but failed outside it, as Fail locks the list again through
    // UpdateAwaited. Requests already lost are left to time out.
    while (std::optional<SocketPackage> package = TakePending(isUnsent)) {
        Fail(std::move(package), ErrorCode::ConnectError, "The connect failed");
    }
}

void SocketConnect::Deliver(Bytes frame) {
    const std::size_t frameLength = frame.size();
    try {
        frame = wire::IsGzip(frame) ? NetReader::Decompression(frame) : std::move(frame);
    } catch (const std::exception& error) {
        Console::Log(fmt::format("catch{}", error.what()));
        // The frame is dropped and the link goes on; a request that it answered stays pending
        // until it times out.
        return;
    }
    const auto reader = std::make_shared<NetReader>(_formater);
    reader->pushNetStream(frame, NetworkType::Socket, NetWriter::ContentType());
    Console::Log(fmt::format("Socket receive ok, revLen:{}, actionId:{}, msgId:{}, error:{}{}, packLen:{}", frameLength,
                             reader->ActionId(), reader->RmId(), reader->StatusCode(), reader->Description(),
                             reader->Buffer().size()));

    const std::optional<SocketPackage> request =
        TakePending([&](const SocketPackage& pending) { return pending.MsgId == reader->RmId(); });
    SocketPackage package = request.value_or(SocketPackage{{.ActionId = reader->ActionId()}, reader->RmId()});
    package.SendFrame = m_LastSendFrame;
    package.Reader = reader;
    package.ErrorCode = reader->StatusCode();
    package.ErrorMsg = reader->Description();
    // A push raises the count, and a reply that has to be read after the pushes notes it: after 3
    // pushes it gets PushesAhead 3, and Pop holds it until DequeuePush has given out 3.
    if (!request) {
        ++m_PushesReceived;
    } else if (wire::IsReadAfterPushes(package.ActionId)) {
        package.PushesAhead = m_PushesReceived;
    }
    (request ? _receiveQueue : _pushQueue).Push(std::move(package));
}

// Finding and erasing under one lock means that a reply, a timeout and a failed write that race
// for the same request cannot all have it. The oldest match wins. The predicate runs under the
// lock and must not touch the list.
std::optional<SocketPackage> SocketConnect::TakePending(const std::function<bool(const SocketPackage&)>& matches) {
    const std::lock_guard guard(m_SendListLock);
    const auto found = std::ranges::find_if(_sendList, matches);
    if (found == _sendList.end()) {
        return std::nullopt;
    }
    SocketPackage package = std::move(*found);
    _sendList.erase(found);
    return package;
}

void SocketConnect::Fail(std::optional<SocketPackage> package, ErrorCode code, const std::string& description) {
    if (package) {
        package->ErrorCode = static_cast<int>(code);
        package->ErrorMsg = description;
        _receiveQueue.Push(std::move(*package));
        UpdateAwaited();
    }
}

void SocketConnect::MarkPendingLost() {
    {
        const std::lock_guard guard(m_SendListLock);
        for (SocketPackage& pending : _sendList) {
            pending.IsLost = true;
        }
    }
    UpdateAwaited();
}

void SocketConnect::UpdateAwaited() {
    const std::lock_guard guard(m_SendListLock);
    // m_Awaited is held while at least one pending request can still be answered: of two with one
    // lost it stays; with both lost, or none listed, it goes.
    if (std::ranges::all_of(_sendList, &SocketPackage::IsLost)) {
        m_Awaited.reset();
    } else if (!m_Awaited) {
        m_Awaited.emplace();
    }
}

}  // namespace marlune
