#include "net/transport/SocketConnect.h"

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "net/NetReader.h"
#include "net/NetWriter.h"
#include "net/messages/Catalogue.h"
#include "net/transport/TcpStream.h"

namespace marlune {
namespace {

constexpr std::chrono::seconds kConnectLimit{10};
constexpr std::chrono::seconds kSendLimit{5};

}  // namespace

// Its own thread connects, and then writes what the main thread has queued and the heartbeat, so that neither a
// connect nor a server that does not read can hold up a frame; a second thread reads.
struct SocketConnect::Link {
    Link(SocketConnect& owner, std::string host, int port) : _owner(owner), _host(std::move(host)), _port(port) {}
    ~Link() { Close(); }

    // Safe on any thread, the link's own included: it only tells the threads to end, and the destructor waits for them.
    void Close() {
        {
            const std::lock_guard guard(lock);
            closed = true;
            if (_socket) {
                _socket->Shutdown();
            }
        }
        changed.notify_all();
        _owner._pushQueue.Wake();
    }

    // A frame to write, and the request that it carries; none for the heartbeat.
    struct Outgoing {
        Bytes data;
        std::optional<SocketPackage> request;
    };

    // False once the link has closed.
    bool Post(Outgoing frame) {
        {
            const std::lock_guard guard(lock);
            if (closed) {
                return false;
            }
            _outgoing.push_back(std::move(frame));
        }
        changed.notify_all();
        return true;
    }

    // What was posted, else the heartbeat once it is due, which comes every interval from the connect whatever else
    // is sent; none when the link closes first.
    std::optional<Outgoing> AwaitSending(std::chrono::milliseconds interval) {
        std::unique_lock guard(lock);
        const bool isReady = changed.wait_until(guard, _nextHeartbeat, [this] { return closed || !_outgoing.empty(); });
        if (closed) {
            return std::nullopt;
        }
        if (!isReady) {
            _nextHeartbeat += interval;
            return Outgoing{_hearbeatPackage, std::nullopt};
        }
        Outgoing frame = std::move(_outgoing.front());
        _outgoing.pop_front();
        return frame;
    }

    // Null when the link closed before it could connect.
    TcpStream* Connect() {
        try {
            auto socket = std::make_unique<TcpStream>(_host, _port, kConnectLimit, &closed);
            const std::lock_guard guard(lock);
            if (!closed) {
                _socket = std::move(socket);
            }
        } catch (const std::exception& error) {
            Console::Log(fmt::format("The connect to {}:{} failed: {}", _host, _port, error.what()));
        }
        return _socket.get();
    }

    SocketConnect& _owner;
    std::string _host;
    int _port;
    std::mutex lock;
    std::condition_variable changed;
    std::atomic<bool> closed = false;
    std::deque<Outgoing> _outgoing;
    Bytes _hearbeatPackage;
    // The sending thread's own.
    std::chrono::steady_clock::time_point _nextHeartbeat;
    // Set once, by the sending thread, before the reading thread starts.
    std::unique_ptr<TcpStream> _socket;
    std::jthread _thread;
    // Last, so that it ends first: it is the one that starts the reading thread.
    std::jthread _sendingThread;
};

std::size_t SocketConnect::Queue::Weight(const SocketPackage& package) {
    // What a package, its reader and its place in the queue cost besides the bytes.
    constexpr std::size_t kPackageBytes = 512;
    return kPackageBytes + (package.Reader ? package.Reader->Buffer().size() : 0);
}

void SocketConnect::Queue::Push(SocketPackage package) {
    const std::lock_guard guard(m_Lock);
    m_Weights.push_back(Weight(package));
    m_Held += m_Weights.back();
    m_Packages.push_back(std::move(package));
}

void SocketConnect::Queue::AwaitRoom(std::size_t mostHeld, const std::atomic<bool>& stop) {
    std::unique_lock guard(m_Lock);
    m_Taken.wait(guard, [&] { return m_Held <= mostHeld || stop; });
}

void SocketConnect::Queue::Wake() {
    { const std::lock_guard guard(m_Lock); }
    m_Taken.notify_all();
}

std::optional<SocketPackage> SocketConnect::Queue::Pop(std::int64_t pushesHandled) {
    const std::lock_guard guard(m_Lock);
    if (m_Packages.empty() || m_Packages.front().SendFrame == Time::FrameCount() ||
        m_Packages.front().PushesAhead > pushesHandled) {
        return std::nullopt;
    }
    SocketPackage package = std::move(m_Packages.front());
    m_Packages.pop_front();
    m_Held -= m_Weights.front();
    m_Weights.pop_front();
    m_Taken.notify_all();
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
        const std::lock_guard guard(m_SendListLock);
        _sendList.push_back(package);
    }
    m_LastSendFrame = Time::FrameCount();
    UpdateAwaited();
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
    Fail(TakePending(hasExpired), ErrorCode::TimeOutError, "TimeOut");
}

void SocketConnect::Open() {
    if (!Device::IsNetworkReachable()) {
        return;
    }
    m_Link = std::make_unique<Link>(*this, _host, _port);
    ReBuildHearbeat();
    m_Link->_sendingThread = std::jthread(&SocketConnect::SendLoop, this, std::ref(*m_Link));
}

void SocketConnect::EnsureConnected() {
    if (!IsOpen()) {
        Open();
    }
}

bool SocketConnect::IsOpen() const {
    return m_Link && !m_Link->closed;
}

void SocketConnect::Close() {
    m_Link.reset();
}

void SocketConnect::ReBuildHearbeat() {
    Bytes heartbeat = _formater->BuildHearbeatPackage(_serverID);
    if (m_Link) {
        const std::lock_guard guard(m_Link->lock);
        m_Link->_hearbeatPackage = std::move(heartbeat);
    }
}

bool SocketConnect::PostSend(const Bytes& data, const SocketPackage& package) {
    EnsureConnected();
    return IsOpen() && m_Link->Post({data, package});
}

void SocketConnect::FailUnsent() {
    const auto isUnsent = [](const SocketPackage& pending) { return !pending.IsLost; };
    while (std::optional<SocketPackage> package = TakePending(isUnsent)) {
        Fail(std::move(package), ErrorCode::ConnectError, "The connect failed");
    }
}

void SocketConnect::ReceiveLoop(Link& link) {
    try {
        // A server that pushes faster than the main thread takes them waits, its frames unread.
        for (;;) {
            _pushQueue.AwaitRoom(kMostHeldPushBytes, link.closed);
            std::optional<Bytes> frame = link._socket->ReadFrame(wire::kMaxMessageSize);
            if (!frame || link.closed) {
                break;
            }
            Deliver(std::move(*frame));
            UpdateAwaited();
        }
        Console::Log("Close Socket");
    } catch (const std::exception& error) {
        Console::Log(fmt::format("catch{}", error.what()));
        Console::Log("SelectError Close Socket");
    }
    link.Close();
    MarkPendingLost();
}

void SocketConnect::SendLoop(Link& link) {
    TcpStream* socket = link.Connect();
    if (socket == nullptr) {
        link.Close();
        FailUnsent();
        return;
    }
    link._nextHeartbeat = std::chrono::steady_clock::now() + m_HeartbeatInterval;
    link._thread = std::jthread(&SocketConnect::ReceiveLoop, this, std::ref(link));
    while (std::optional<Link::Outgoing> frame = link.AwaitSending(m_HeartbeatInterval)) {
        try {
            if (socket->Write(frame->data, kSendLimit)) {
                continue;
            }
            // Not sent in time: what is pending stays so until it times out.
            Console::Log("asyncSend error close socket");
            if (!frame->request) {
                Console::Log("send heartbeat paketage fail");
            }
        } catch (const std::exception& error) {
            if (const std::optional<SocketPackage>& request = frame->request) {
                Console::Log(fmt::format("Socket send actionId: {} error{}", request->ActionId, error.what()));
                const auto isThisOne = [&](const SocketPackage& pending) { return pending.MsgId == request->MsgId; };
                Fail(TakePending(isThisOne), ErrorCode::ConnectError, error.what());
            } else {
                LogCurrentException("the heartbeat");
            }
        }
        link.Close();
    }
}

void SocketConnect::Deliver(Bytes frame) {
    const std::size_t frameLength = frame.size();
    try {
        frame = wire::IsGzip(frame) ? NetReader::Decompression(frame) : std::move(frame);
    } catch (const std::exception& error) {
        Console::Log(fmt::format("catch{}", error.what()));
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
    if (!request) {
        ++m_PushesReceived;
    } else if (wire::IsReadAfterPushes(package.ActionId)) {
        package.PushesAhead = m_PushesReceived;
    }
    (request ? _receiveQueue : _pushQueue).Push(std::move(package));
}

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
    if (std::ranges::all_of(_sendList, &SocketPackage::IsLost)) {
        m_Awaited.reset();
    } else if (!m_Awaited) {
        m_Awaited.emplace();
    }
}

}  // namespace marlune
