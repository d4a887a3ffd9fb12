// One client of the branch server. Its socket and timers are used on its strand only; the realm reaches it from any
// thread through Send and Disconnect. It reads the next request only once the last has been answered, which for one
// that changed something is once the change is on the disk, and all that it was sent has gone to the system, and only
// when its pace allows: one that floods, writes or does not read waits alone.
#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "server/transport/Admittance.h"
#include "server/transport/ByteBudget.h"
#include "server/transport/ConnectionLife.h"
#include "server/transport/Gate.h"
#include "server/transport/RequestPace.h"
#include "server/transport/RequestWorkers.h"

namespace marlune::server {

class BranchConnection;

// What the frames still coming in hold, taken from the sockets' threads.
struct FrameBudget {
    std::mutex lock;
    ByteBudget budget;
};

// What a server's connections share. It outlives them.
struct BranchContext {
    Realm& realm;
    Gate& gate;
    const ConnectionLimits& limits;
    RequestWorkers& workers;
    FrameBudget& frames;
    // Once the connection has closed and the realm is done with it: on a worker, or on the connection's strand when
    // it never asked the realm anything.
    std::function<void(BranchConnection&)> ended;
};

class BranchConnection final : public Session, public std::enable_shared_from_this<BranchConnection> {
public:
    using Clock = std::chrono::steady_clock;

    // The socket's executor is the connection's strand.
    BranchConnection(BranchContext& context, asio::ip::tcp::socket socket, std::unique_ptr<Admittance::Place> place);
    // Gives back, under the budget's lock, a frame that it may still hold.
    ~BranchConnection();

    // These two may be called from any thread.
    void Start();
    void Disconnect() override;

    void Send(const Pushes& pushes, const std::optional<Reply>& reply) override;

private:
    Bytes Frames(const Pushes& pushes, const std::optional<Reply>& reply) const;
    Bytes Frame(const Reply& reply) const;
    bool IsAt(Stage stage);
    // Under the lock.
    bool MoveTo(Stage next);
    bool IsClosed() { return IsAt(Stage::Closed); }
    // Under the lock: where a reply moves it, and whether it then reads the next frame.
    bool ReplyCame();
    // Under the lock: where it goes once its worker is done.
    Stage Done(bool drops);

    // On the strand.
    void ReadNext();
    void ReadCount();
    void ReadPayload(int length);
    bool HoldFrame(std::size_t length);
    void ReleaseFrame();
    std::optional<Clock::time_point> NextTurn();
    void AwaitFrame(Clock::time_point deadline);
    void Submit(Bytes payload);
    void Answered(int account, bool readsNext);
    void StartWriting();
    void WriteQueued();
    void Written(std::size_t count);
    void Close(const std::string& reason);
    void Finish();

    // On a worker.
    void Answer(const Bytes& payload);
    void Carry(const Admission& admission);
    void GoOn(Stage after, int account);
    void End();

    BranchContext& m_Context;
    asio::ip::tcp::socket m_Socket;
    // What may wait in the queue, once the system has taken its part of the connection's limit.
    const std::size_t m_QueueLimit;
    // As `CountedAddress` gives it.
    const std::string m_Address;
    AddressPaces::Held m_AddressPace;
    std::atomic<bool> m_Compresses = false;

    // Only the strand uses these.
    std::unique_ptr<Admittance::Place> m_Place;
    asio::steady_timer m_ReadTimer;
    asio::steady_timer m_WriteTimer;
    asio::steady_timer m_PaceTimer;
    RequestPace m_Pace;
    Bytes m_Count;
    Bytes m_Payload;
    // Only while a frame comes in or waits for its answer, and always under the budget's lock, as the budget is the
    // other connections' too.
    std::optional<ByteBudget::Holding> m_Holding;
    Clock::time_point m_LoginDue;
    // 0 until it has logged in.
    std::uint64_t m_Account = 0;
    bool m_WasLoggedIn = false;
    // Once a request of it has gone to the realm.
    bool m_HasAsked = false;
    // Whether the last request's reply waited for the disk.
    bool m_HasWaitedForDisk = false;

    std::mutex m_Lock;
    // Sent only by the strand, from the front, and dropped only once the socket is closed.
    std::deque<Bytes> m_Queue;
    std::size_t m_Queued = 0;
    std::size_t m_FrontSent = 0;
    // While the strand sends what waits, whatever the stage.
    bool m_IsWriting = false;
    ConnectionLife m_Life;
    // From when the realm has a request until it has sent the reply, which may wait for the disk. Meanwhile the
    // connection may have nothing under way on its strand, and so keeps itself.
    std::shared_ptr<BranchConnection> m_KeptForReply;
};

}  // namespace marlune::server
