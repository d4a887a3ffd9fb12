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

struct SocketConnect::Link {
    Link(const std::string& host, int port) : _socket(host, port, kConnectLimit) {}
    ~Link() { Close(); }

    // Safe on any thread, the link's own included: it only tells the threads to end, and the destructor waits for them.
    void Close() {
        {
            const std::lock_guard guard(lock);
            closed = true;
        }
        closing.notify_all();
        _socket.Shutdown();
    }

    bool Post(const Bytes& data) {
        if (_socket.Write(data, kSendLimit)) {
            return true;
        }
        Console::Log("asyncSend error close socket");
        Close();
        return false;
    }

    // The heartbeat once it is due, or none when the link closes first.
    std::optional<Bytes> AwaitHeartbeat(std::chrono::milliseconds interval) {
        std::unique_lock guard(lock);
        const bool isClosed = closing.wait_for(guard, interval, [this] { return closed.load(); });
        return isClosed ? std::nullopt : std::optional(_hearbeatPackage);
    }

    TcpStream _socket;
    std::mutex lock;
    std::condition_variable closing;
    std::atomic<bool> closed = false;
    Bytes _hearbeatPackage;
    std::jthread _thread;
    std::jthread _heartbeatThread;
};

void SocketConnect::Queue::Push(SocketPackage package) {
    const std::lock_guard guard(m_Lock);
    m_Packages.push_back(std::move(package));
}

std::optional<SocketPackage> SocketConnect::Queue::Pop(std::int64_t pushesHandled) {
    const std::lock_guard guard(m_Lock);
    if (m_Packages.empty() || m_Packages.front().SendFrame == Time::FrameCount() ||
        m_Packages.front().PushesAhead > pushesHandled) {
        return std::nullopt;
    }
    SocketPackage package = std::move(m_Packages.front());
    m_Packages.pop_front();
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
    try {
        if (!PostSend(data)) {
            MarkPendingLost();
        }
    } catch (const std::exception& error) {
        Console::Log(fmt::format("Socket send actionId: {} error{}", package.ActionId, error.what()));
        const auto isThisOne = [&](const SocketPackage& pending) { return pending.MsgId == package.MsgId; };
        Fail(TakePending(isThisOne), ErrorCode::ConnectError, error.what());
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
    const DateTime now = LocalClock::Now();
    const auto hasExpired = [now](const SocketPackage& pending) { return now - pending.SendTime > TimeOut; };
    Fail(TakePending(hasExpired), ErrorCode::TimeOutError, "TimeOut");
}

void SocketConnect::Open() {
    if (!Device::IsNetworkReachable()) {
        return;
    }
    m_Link = std::make_unique<Link>(_host, _port);
    ReBuildHearbeat();
    m_Link->_heartbeatThread = std::jthread(&SocketConnect::HeartbeatLoop, this, std::ref(*m_Link));
    m_Link->_thread = std::jthread(&SocketConnect::ReceiveLoop, this, std::ref(*m_Link));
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

bool SocketConnect::PostSend(const Bytes& data) {
    EnsureConnected();
    return IsOpen() && m_Link->Post(data);
}

void SocketConnect::ReceiveLoop(Link& link) {
    try {
        while (std::optional<Bytes> frame = link._socket.ReadFrame(wire::kMaxMessageSize)) {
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

void SocketConnect::HeartbeatLoop(Link& link) {
    while (const std::optional<Bytes> heartbeat = link.AwaitHeartbeat(m_HeartbeatInterval)) {
        Guarded("the heartbeat", [&] {
            if (!link.Post(*heartbeat)) {
                Console::Log("send heartbeat paketage fail");
            }
        });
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
