#include "server/transport/BranchConnection.h"

#include <asio/post.hpp>
#include <asio/read.hpp>
#include <limits>

#include "engine/base/Log.h"
#include "server/transport/CountedAddress.h"

namespace marlune::server {
namespace {

using asio::ip::tcp;

// Of what a connection may leave unread, the share that the system holds; the rest waits in the connection's queue.
constexpr std::size_t kSystemShare = 4;

// Sets the system's send buffer and answers what is left for the queue. Linux doubles what it is asked for, and
// answers what it holds.
std::size_t LimitSystemBuffer(tcp::socket& socket, std::size_t unread) {
    const int asked =
        static_cast<int>(std::min<std::size_t>(unread / kSystemShare / 2, std::numeric_limits<int>::max()));
    asio::error_code ignored;
    socket.set_option(asio::socket_base::send_buffer_size(asked), ignored);
    asio::socket_base::send_buffer_size held;
    socket.get_option(held, ignored);
    const auto system = static_cast<std::size_t>(std::max(held.value(), 0));
    return unread > system ? unread - system : 0;
}

std::string PeerOf(const tcp::socket& socket) {
    asio::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    return error ? std::string() : CountedAddress(peer.address());
}

constexpr const char* kWhenFailed = "a branch connection, which is closed";

bool IsQuietEnd(const asio::error_code& error) {
    return error == asio::error::eof || error == asio::error::connection_reset;
}

}  // namespace

BranchConnection::BranchConnection(BranchContext& context, tcp::socket socket, std::unique_ptr<Admittance::Place> place)
    : m_Context(context),
      m_Socket(std::move(socket)),
      m_QueueLimit(LimitSystemBuffer(m_Socket, context.limits.unreadBytes)),
      m_Address(PeerOf(m_Socket)),
      m_AddressPace(context.workers.Paces().Join(m_Address)),
      m_Place(std::move(place)),
      m_ReadTimer(m_Socket.get_executor()),
      m_WriteTimer(m_Socket.get_executor()),
      m_PaceTimer(m_Socket.get_executor()),
      m_Pace(context.limits.requestBurst, context.limits.requestsPerSecond, Clock::now()),
      m_Count(wire::kCountSize, '\0'),
      m_LoginDue(Clock::now() + context.limits.loginTime) {
    asio::error_code ignored;
    m_Socket.set_option(tcp::no_delay(true), ignored);
}

// Until it logs in, a newcomer may take its place when the server is full.
void BranchConnection::Start() {
    m_Place->Offer([connection = weak_from_this()] {
        if (const std::shared_ptr<BranchConnection> self = connection.lock()) {
            self->Disconnect();
        }
    });
    asio::post(m_Socket.get_executor(), [self = shared_from_this()] { self->ReadNext(); });
}

void BranchConnection::Disconnect() {
    asio::post(m_Socket.get_executor(), [self = shared_from_this()] { self->Close({}); });
}

// One whose reply cannot be framed would wait for it for ever, and is closed.
void BranchConnection::Send(const Pushes& pushes, const std::optional<Reply>& reply) {
    Bytes frames;
    bool isFramed = false;
    Guarded(kWhenFailed, [&] {
        frames = Frames(pushes, reply);
        isFramed = true;
    });
    if (!isFramed) {
        Disconnect();
        return;
    }
    if (frames.empty()) {
        return;
    }
    bool overflows = false;
    bool startsWriting = false;
    bool readsNext = false;
    // Let go of once the lock is.
    std::shared_ptr<BranchConnection> kept;
    {
        const std::lock_guard guard(m_Lock);
        if (reply) {
            kept = std::move(m_KeptForReply);
        }
        if (m_Life.Is(Stage::Closed)) {
            return;
        }
        readsNext = reply && ReplyCame();
        overflows = m_Queued + frames.size() > m_QueueLimit;
        if (!overflows) {
            m_Queued += frames.size();
            m_Queue.push_back(std::move(frames));
            startsWriting = !std::exchange(m_IsWriting, true);
        }
    }
    if (overflows) {
        asio::post(m_Socket.get_executor(), [self = shared_from_this()] {
            self->Close("The server closes a connection that does not take what it is sent");
        });
    } else if (startsWriting) {
        asio::post(m_Socket.get_executor(), [self = shared_from_this()] { self->StartWriting(); });
    }
    if (readsNext) {
        asio::post(m_Socket.get_executor(), [self = shared_from_this()] { self->ReadNext(); });
    }
}

// A move that the table does not have is logged there; the connection, in no stage that it knows, is closed.
bool BranchConnection::MoveTo(Stage next) {
    if (m_Life.MoveTo(next)) {
        return true;
    }
    asio::post(m_Socket.get_executor(), [self = shared_from_this()] { self->Close({}); });
    return false;
}

// Before its worker is done, or after, once its change is stored: then it is the reply that lets it read again.
bool BranchConnection::ReplyCame() {
    if (m_Life.Is(Stage::Owing)) {
        MoveTo(Stage::Pacing);
        return true;
    }
    MoveTo(Stage::Replied);
    return false;
}

Bytes BranchConnection::Frames(const Pushes& pushes, const std::optional<Reply>& reply) const {
    m_Context.gate.ThrowIfInjected(m_Address, Fault::kInReply);
    Bytes frames;
    for (const Push& push : pushes) {
        frames += Frame({.actionId = push.id, .body = push.body});
    }
    if (reply) {
        frames += Frame(*reply);
    }
    return frames;
}

Bytes BranchConnection::Frame(const Reply& reply) const {
    const Bytes packed = m_Context.realm.Pack(reply);
    return wire::Counted(m_Compresses ? wire::Gzip(packed) : packed);
}

bool BranchConnection::IsAt(Stage stage) {
    const std::lock_guard guard(m_Lock);
    return m_Life.Is(stage);
}

// Not while something waits to be sent, so that one who does not read is not answered again, nor while the last
// request's reply waits for its change to be stored, nor, after one that did, while the changes on their way to the
// disk are over their limit; and not before the request's turn, which leaves what comes meanwhile in the system's
// buffers, and then with the sender.
void BranchConnection::ReadNext() {
    {
        const std::lock_guard guard(m_Lock);
        if (m_Life.Is(Stage::Closed) || (m_IsWriting && MoveTo(Stage::Sending))) {
            return;
        }
    }
    if (m_HasWaitedForDisk) {
        const bool hasRoom = m_Context.realm.HasRoomToWrite([weak = weak_from_this()] {
            if (const std::shared_ptr<BranchConnection> self = weak.lock()) {
                asio::post(self->m_Socket.get_executor(), [self] { self->ReadNext(); });
            }
        });
        if (!hasRoom) {
            return;
        }
        m_HasWaitedForDisk = false;
    }
    if (const std::optional<Clock::time_point> turn = NextTurn()) {
        m_PaceTimer.expires_at(*turn);
        m_PaceTimer.async_wait([self = shared_from_this()](const asio::error_code& error) {
            if (!error) {
                self->ReadNext();
            }
        });
        return;
    }
    {
        const std::lock_guard guard(m_Lock);
        if (!MoveTo(Stage::Reading)) {
            return;
        }
    }
    // One that has not logged in has a little while from its start, or from a login that failed; one that has must
    // say something, if only a heartbeat, within each silence.
    AwaitFrame(m_WasLoggedIn ? Clock::now() + m_Context.limits.silence : m_LoginDue);
    ReadCount();
}

// Its own turn and its address's. One that waits for its own takes none of its address's meanwhile.
std::optional<BranchConnection::Clock::time_point> BranchConnection::NextTurn() {
    const Clock::time_point now = Clock::now();
    if (const std::optional<Clock::time_point> own = m_Pace.Wait(now)) {
        return own;
    }
    if (const std::optional<Clock::time_point> address = m_AddressPace.Take(now)) {
        return address;
    }
    return m_Pace.Take(now);
}

// The whole frame must come by then.
void BranchConnection::AwaitFrame(Clock::time_point deadline) {
    m_ReadTimer.expires_at(deadline);
    m_ReadTimer.async_wait([self = shared_from_this()](const asio::error_code& error) {
        if (!error && self->IsAt(Stage::Reading) && self->m_ReadTimer.expiry() <= Clock::now()) {
            self->Close("The server closes a connection that sent nothing in time");
        }
    });
}

void BranchConnection::ReadCount() {
    asio::async_read(m_Socket, asio::buffer(m_Count),
                     [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                         if (IsQuietEnd(error)) {
                             self->Finish();
                         } else if (error) {
                             self->Close(error == asio::error::operation_aborted
                                             ? std::string()
                                             : "The server closes a connection: " + error.message());
                         } else {
                             self->ReadPayload(wire::Peek<int>(self->m_Count));
                         }
                     });
}

// The frame holds from its count what it will take once it has come, and takes it at once, so that what the heap
// holds is what the budget counts.
void BranchConnection::ReadPayload(int length) {
    if (length < 0 || length > kLargestRequest) {
        Close("The server closes a connection whose frame cannot be " + std::to_string(length) + " bytes long");
        return;
    }
    const auto size = static_cast<std::size_t>(length);
    if (!HoldFrame(size)) {
        Close("The server closes a connection whose frame of " + std::to_string(length) +
              " bytes does not fit in what frames may hold");
        return;
    }
    m_Payload.clear();
    m_Payload.reserve(size);
    asio::async_read(m_Socket, asio::dynamic_buffer(m_Payload, size), asio::transfer_exactly(size),
                     [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                         if (error) {
                             self->Close(IsQuietEnd(error) || error == asio::error::operation_aborted
                                             ? std::string()
                                             : "The server closes a connection: " + error.message());
                             return;
                         }
                         self->m_ReadTimer.cancel();
                         self->Submit(std::move(self->m_Payload));
                     });
}

// One that has not logged in has only its share, which a login fits in many times.
bool BranchConnection::HoldFrame(std::size_t length) {
    const std::lock_guard guard(m_Context.frames.lock);
    if (!m_WasLoggedIn && length > m_Context.frames.budget.Share()) {
        return false;
    }
    if (!m_Holding) {
        m_Holding.emplace(m_Context.frames.budget);
    }
    return m_Holding->Hold(length);
}

BranchConnection::~BranchConnection() {
    ReleaseFrame();
}

void BranchConnection::ReleaseFrame() {
    const std::lock_guard guard(m_Context.frames.lock);
    m_Holding.reset();
}

void BranchConnection::Submit(Bytes payload) {
    {
        const std::lock_guard guard(m_Lock);
        if (m_Life.Is(Stage::Closed) || !MoveTo(Stage::Served)) {
            return;
        }
    }
    m_HasAsked = true;
    m_Place->Keep();
    m_Context.workers.Submit({m_Address, m_Account},
                             [self = shared_from_this(), payload = std::move(payload)] { self->Answer(payload); });
}

// One whose request threw is closed: its reply may never come, and it would wait for it for ever.
void BranchConnection::Answer(const Bytes& payload) {
    bool drops = true;
    bool hasThrown = true;
    Guarded(kWhenFailed, [&] {
        const Admission admission = m_Context.gate.Admit(payload);
        drops = admission.fault == Fault::Kind::Drop;
        if (!drops) {
            Carry(admission);
        }
        hasThrown = false;
    });
    const int account = m_Context.realm.AccountOf(*this);
    Stage after = Stage::Closed;
    {
        // What goes on is posted under the lock, so that a reply that comes meanwhile posts its read after it.
        const std::lock_guard guard(m_Lock);
        after = Done(drops);
        if (after != Stage::Closed && hasThrown) {
            asio::post(m_Socket.get_executor(), [self = shared_from_this()] { self->Close({}); });
        } else if (after != Stage::Closed) {
            GoOn(after, account);
        }
    }
    if (after == Stage::Closed) {
        End();
    }
}

Stage BranchConnection::Done(bool drops) {
    if (m_Life.Is(Stage::Closed)) {
        return Stage::Closed;
    }
    const Stage after = drops ? Stage::Finishing : m_Life.Is(Stage::Served) ? Stage::Owing : Stage::Pacing;
    MoveTo(after);
    return m_Life.Now();
}

// On the strand. One whose reply waits for the disk reads again once the reply has come.
void BranchConnection::GoOn(Stage after, int account) {
    asio::post(m_Socket.get_executor(), [self = shared_from_this(), after, account] {
        self->m_HasWaitedForDisk = self->m_HasWaitedForDisk || after == Stage::Owing;
        after == Stage::Finishing ? self->Finish() : self->Answered(account, after == Stage::Pacing);
    });
}

// A heartbeat gets no reply, which would reach the client at a moment that no seed decides.
void BranchConnection::Carry(const Admission& admission) {
    m_Compresses = admission.fault == Fault::Kind::Compress;
    if (admission.refusal) {
        Send({}, admission.refusal);
    } else if (admission.fault != Fault::Kind::Ignore && admission.request.actionId != wire::kHeartbeatId) {
        {
            const std::lock_guard guard(m_Lock);
            m_KeptForReply = shared_from_this();
        }
        m_Context.gate.ThrowIfInjected(m_Address, Fault::kInAnswer);
        m_Context.realm.AnswerOnBranch(admission.request, *this);
    } else {
        // Its connection may have been closed meanwhile, by a login of its account elsewhere.
        const std::lock_guard guard(m_Lock);
        if (!m_Life.Is(Stage::Closed)) {
            MoveTo(Stage::Replied);
        }
    }
}

// One that has logged in keeps its place for as long as it stays.
void BranchConnection::Answered(int account, bool readsNext) {
    const bool isLoggedIn = account != 0;
    ReleaseFrame();
    if (m_WasLoggedIn && !isLoggedIn) {
        m_LoginDue = Clock::now() + m_Context.limits.loginTime;
    }
    if (!isLoggedIn && m_Place) {
        m_Place->Yield(m_WasLoggedIn);
    }
    m_WasLoggedIn = isLoggedIn;
    m_Account = account;
    if (readsNext) {
        ReadNext();
    }
}

// All that waits must have gone to the system within the send time.
void BranchConnection::StartWriting() {
    if (IsClosed()) {
        return;
    }
    m_WriteTimer.expires_after(m_Context.limits.sendTime);
    m_WriteTimer.async_wait([self = shared_from_this()](const asio::error_code& error) {
        if (!error && self->m_WriteTimer.expiry() <= Clock::now()) {
            self->Close("The server closes a connection that takes too long to read");
        }
    });
    WriteQueued();
}

void BranchConnection::WriteQueued() {
    asio::const_buffer unsent;
    {
        const std::lock_guard guard(m_Lock);
        if (m_Life.Is(Stage::Closed)) {
            return;
        }
        // Other threads only add to the back, which leaves the front where it is.
        unsent = asio::buffer(m_Queue.front().data() + m_FrontSent, m_Queue.front().size() - m_FrontSent);
    }
    m_Socket.async_write_some(unsent, [self = shared_from_this()](const asio::error_code& error, std::size_t count) {
        if (error) {
            self->Close(IsQuietEnd(error) || error == asio::error::operation_aborted
                            ? std::string()
                            : "The server could not send: " + error.message());
        } else {
            self->Written(count);
        }
    });
}

void BranchConnection::Written(std::size_t count) {
    bool isEmpty = false;
    bool closes = false;
    bool readsNext = false;
    {
        const std::lock_guard guard(m_Lock);
        if (m_Life.Is(Stage::Closed)) {
            return;
        }
        m_Queued -= count;
        m_FrontSent += count;
        if (m_FrontSent == m_Queue.front().size()) {
            m_Queue.pop_front();
            m_FrontSent = 0;
        }
        isEmpty = m_Queue.empty();
        m_IsWriting = !isEmpty;
        closes = isEmpty && m_Life.Is(Stage::Finishing);
        readsNext = isEmpty && m_Life.Is(Stage::Sending) && MoveTo(Stage::Pacing);
    }
    if (!isEmpty) {
        WriteQueued();
        return;
    }
    m_WriteTimer.cancel();
    if (closes) {
        Close({});
    } else if (readsNext) {
        ReadNext();
    }
}

// The peer will send no more, but what it was answered still goes out.
void BranchConnection::Finish() {
    bool isWriting = false;
    {
        const std::lock_guard guard(m_Lock);
        if (m_Life.Is(Stage::Closed) || (!m_Life.Is(Stage::Finishing) && !MoveTo(Stage::Finishing))) {
            return;
        }
        isWriting = m_IsWriting;
    }
    if (!isWriting) {
        Close({});
    }
}

// At once: the descriptor, the place and the buffers are given back here, and the realm lets the session go as soon
// as no worker has its request.
void BranchConnection::Close(const std::string& reason) {
    bool ends = false;
    {
        const std::lock_guard guard(m_Lock);
        if (m_Life.Is(Stage::Closed)) {
            return;
        }
        // A worker that has its request ends it once it is done.
        ends = !m_Life.Is(Stage::Served) && !m_Life.Is(Stage::Replied);
        MoveTo(Stage::Closed);
    }
    if (!reason.empty()) {
        Console::Log(reason);
    }
    asio::error_code ignored;
    m_Socket.close(ignored);
    m_ReadTimer.cancel();
    m_WriteTimer.cancel();
    m_PaceTimer.cancel();
    {
        // A write that was under way is over once the socket is closed, and no longer reads the front.
        const std::lock_guard guard(m_Lock);
        m_Queue = {};
        m_Queued = 0;
    }
    m_Payload = {};
    ReleaseFrame();
    m_Place.reset();
    if (ends && !m_HasAsked) {
        // The realm has never seen it, so one that is closed before it says anything costs no one the realm's time.
        m_Context.ended(*this);
    } else if (ends) {
        m_Context.workers.SubmitFirst([self = shared_from_this()] { self->End(); });
    }
}

void BranchConnection::End() {
    m_Context.realm.EndSession(*this);
    {
        // The realm sends it nothing more.
        const std::lock_guard guard(m_Lock);
        m_KeptForReply.reset();
    }
    m_Context.ended(*this);
}

}  // namespace marlune::server
