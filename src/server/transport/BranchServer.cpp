#include "server/transport/BranchServer.h"

#include <atomic>
#include <condition_variable>

#include "engine/base/Log.h"
#include "net/transport/SocketConnect.h"

namespace marlune::server {

static_assert(ConnectionLimits{}.silence >= 2 * SocketConnect::HearInterval, "A player who idles would be let go");

// What the realm sends waits in the connection's queue, for its own thread to write, so that a peer that does not read
// holds up nobody else. One whose queue overflows is closed.
class BranchServer::Connection final : public Session {
public:
    Connection(Realm& realm, Gate& gate, const ConnectionLimits& limits, std::unique_ptr<TcpStream> stream,
               std::unique_ptr<Admittance::Place> place)
        : m_Realm(realm),
          m_Gate(gate),
          m_Limits(limits),
          m_Stream(std::move(stream)),
          m_Place(std::move(place)),
          m_LoginDue(std::chrono::steady_clock::now() + limits.loginTime),
          m_Writer(&Connection::SendQueued, this),
          m_Reader(&Connection::Serve, this) {}
    ~Connection() { Close(); }

    bool HasEnded() const { return m_HasEnded; }

    void Send(const Pushes& pushes, const std::optional<Reply>& reply) override {
        Bytes frames;
        for (const Push& push : pushes) {
            frames += Frame({.actionId = push.id, .body = push.body});
        }
        if (reply) {
            frames += Frame(*reply);
        }
        if (!Enqueue(std::move(frames))) {
            Console::Log("The server closes a connection that does not take what it is sent");
            Close();
        }
    }

    void Disconnect() override { Close(); }

private:
    Bytes Frame(const Reply& reply) const {
        const Bytes packed = m_Realm.Pack(reply);
        return wire::Counted(m_Compresses ? wire::Gzip(packed) : packed);
    }

    // False when the queue is full. A batch always fits into an empty one, so that a peer that reads gets whatever it
    // asked for, however large.
    bool Enqueue(Bytes frames) {
        {
            const std::lock_guard guard(m_QueueLock);
            if (m_IsClosed || m_IsFinished) {
                return true;
            }
            if (!m_Queue.empty() && m_Queue.size() + frames.size() > m_Limits.sendQueueBytes) {
                return false;
            }
            m_Queue += frames;
        }
        m_QueueChanged.notify_one();
        return true;
    }

    // None once the connection is closed, or has finished and has nothing left to send.
    std::optional<Bytes> NextToSend() {
        std::unique_lock guard(m_QueueLock);
        m_QueueChanged.wait(guard, [this] { return !m_Queue.empty() || m_IsClosed || m_IsFinished; });
        if (m_IsClosed || m_Queue.empty()) {
            return std::nullopt;
        }
        return std::exchange(m_Queue, {});
    }

    void SendQueued() {
        while (const std::optional<Bytes> frames = NextToSend()) {
            try {
                if (m_Stream->Write(*frames, m_Limits.sendTime)) {
                    continue;
                }
                Console::Log("The server closes a connection that takes too long to read");
            } catch (const std::exception& error) {
                Console::Log(std::string("The server could not send: ") + error.what());
            }
            Close();
        }
    }

    bool IsClosed() {
        const std::lock_guard guard(m_QueueLock);
        return m_IsClosed;
    }

    // Ends both threads soon, and drops what has not been sent.
    void Close() {
        {
            const std::lock_guard guard(m_QueueLock);
            m_IsClosed = true;
            if (!m_IsReleased) {
                m_Stream->Shutdown();
            }
        }
        m_QueueChanged.notify_one();
    }

    // One that has not logged in has a little while from its start, or from a login that failed; one that has must
    // say something, if only a heartbeat, within each silence.
    std::optional<Bytes> NextPayload() {
        // A shutdown does not stop what the peer sends from arriving.
        if (IsClosed()) {
            return std::nullopt;
        }
        const auto now = std::chrono::steady_clock::now();
        const bool isLoggedIn = m_Realm.IsLoggedIn(*this);
        if (m_WasLoggedIn && !isLoggedIn) {
            m_LoginDue = now + m_Limits.loginTime;
        }
        m_WasLoggedIn = isLoggedIn;
        const auto deadline = isLoggedIn ? now + m_Limits.silence : m_LoginDue;
        try {
            return m_Stream->ReadFrame(kLargestRequest, deadline);
        } catch (const std::exception& error) {
            Console::Log(std::string("The server closes a connection: ") + error.what());
            return std::nullopt;
        }
    }

    void Serve() {
        Guarded("the branch server", [this] {
            while (const std::optional<Bytes> payload = NextPayload()) {
                const Admission admission = m_Gate.Admit(*payload);
                if (admission.fault == Fault::Kind::Drop) {
                    return;
                }
                Answer(admission);
            }
        });
        m_Realm.EndSession(*this);
        // What was answered still goes out.
        {
            const std::lock_guard guard(m_QueueLock);
            m_IsFinished = true;
        }
        m_QueueChanged.notify_one();
        m_Writer.join();
        // At once, and not when the connection is dropped, so that a peer which goes on sending finds it closed.
        {
            const std::lock_guard guard(m_QueueLock);
            m_IsReleased = true;
            m_Stream->Close();
        }
        m_Place.reset();
        m_HasEnded = true;
    }

    // A heartbeat gets no reply, which would reach the client at a moment that no seed decides.
    void Answer(const Admission& admission) {
        m_Compresses = admission.fault == Fault::Kind::Compress;
        if (admission.refusal) {
            Send({}, admission.refusal);
        } else if (admission.fault != Fault::Kind::Ignore && admission.request.actionId != wire::kHeartbeatId) {
            m_Realm.AnswerOnBranch(admission.request, *this);
        }
    }

    Realm& m_Realm;
    Gate& m_Gate;
    const ConnectionLimits& m_Limits;
    std::unique_ptr<TcpStream> m_Stream;
    std::unique_ptr<Admittance::Place> m_Place;
    // Only the reading thread uses these.
    std::chrono::steady_clock::time_point m_LoginDue;
    bool m_WasLoggedIn = false;
    std::atomic<bool> m_Compresses = false;
    std::atomic<bool> m_HasEnded = false;

    std::mutex m_QueueLock;
    std::condition_variable m_QueueChanged;
    Bytes m_Queue;
    bool m_IsClosed = false;
    bool m_IsFinished = false;
    bool m_IsReleased = false;

    // Last, because they use all of the above. The reader ends the writer.
    std::thread m_Writer;
    std::jthread m_Reader;
};

BranchServer::BranchServer(Realm& realm, Gate& gate, const ConnectionLimits& limits, const std::string& address,
                           int port)
    : m_Realm(realm),
      m_Gate(gate),
      m_Limits(limits),
      m_Admittance(limits.connections, limits.connectionsPerAddress),
      m_Listener(address, port),
      m_Port(m_Listener.Port()),
      m_Acceptor(&BranchServer::AcceptConnections, this) {}

BranchServer::~BranchServer() {
    m_Listener.Stop();
}

void BranchServer::AcceptConnections() {
    while (std::unique_ptr<TcpStream> stream = m_Listener.Accept()) {
        std::erase_if(m_Connections, [](const auto& connection) { return connection->HasEnded(); });
        // One too many is closed as it is dropped here.
        if (std::unique_ptr<Admittance::Place> place = m_Admittance.Admit(stream->PeerAddress())) {
            // Else the system would hold megabytes for a peer that does not read, before its queue even began.
            stream->LimitSendBuffer(m_Limits.sendQueueBytes);
            m_Connections.push_back(
                std::make_unique<Connection>(m_Realm, m_Gate, m_Limits, std::move(stream), std::move(place)));
        }
    }
}

}  // namespace marlune::server
