// The client's socket against a peer that the test plays by hand, over loopback.
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <asio/system_error.hpp>
#include <atomic>
#include <set>
#include <thread>

#include "core/GameConfig.h"
#include "core/Messaging.h"
#include "core/bus/Receiver.h"
#include "engine/base/PendingWork.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "net/Net.h"
#include "net/transport/SocketConnect.h"
#include "net/transport/TcpStream.h"
#include "net/wire/Codec.h"
#include "support/GameRootTest.h"

namespace marlune {
namespace {

using namespace std::chrono_literals;

// Each of these replies is one result code.
constexpr int kBuyMoves = 24091;
constexpr int kRefreshShop = 24095;
constexpr int kUnasked = 24044;

struct Listener : IBindable {
    HandlerTable Handlers() override {
        return {BIND_TO_MESSAGE(kBuyMoves, Hear), BIND_TO_MESSAGE(kRefreshShop, Hear), BIND_TO_MESSAGE(kUnasked, Hear)};
    }
    void Hear(const Message& msg) { heard += fmt::format("{}={} ", msg.what, msg.Reply().Get<int>("_result")); }

    std::string heard;
};

Bytes Packed(int actionId, int msgId, int result, int status = 0) {
    Bytes body;
    wire::Append(body, result);
    return wire::PackReply({.StatusCode = status, .Description = "no luck", .ActionId = actionId, .MsgId = msgId},
                           body);
}

Bytes Frame(int actionId, int msgId, int result, int status = 0) {
    return wire::Counted(Packed(actionId, msgId, result, status));
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A listening socket on a free loopback port, on a plain descriptor.
class LoopbackPort {
public:
    explicit LoopbackPort(int backlog) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        if (::bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(socket, backlog) != 0 ||
            ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("Cannot listen");
        }
        port = ntohs(address.sin_port);
    }
    ~LoopbackPort() { ::close(socket); }

    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
};

// A port whose queue of connections that wait to be accepted is full, so that a connect to it waits for an answer
// that never comes, as one to an address that drops everything does.
class FullPort {
public:
    FullPort() {
        try {
            while (m_Waiting.size() < kMostFillers) {
                m_Waiting.push_back(std::make_unique<TcpStream>("127.0.0.1", listening.port, 200ms));
            }
        } catch (const asio::system_error&) {
            return;
        }
        throw std::runtime_error("The port's queue does not fill");
    }

    const LoopbackPort listening{0};

private:
    static constexpr std::size_t kMostFillers = 8;

    std::vector<std::unique_ptr<TcpStream>> m_Waiting;
};

// The server's end of one connection, on a plain descriptor that one thread reads while another writes: pushes
// without end, their counters numbered down from -1, and between them the reply to each request that has come, whose
// text is its counter.
class FloodingPeer {
public:
    static constexpr int kPushesAtOnce = 64;
    static constexpr int kPushBytes = 8192;

    explicit FloodingPeer(const LoopbackPort& port) : m_Socket(::accept(port.socket, nullptr, nullptr)) {
        m_Reader = std::jthread([this] { ReadRequests(); });
        m_Writer = std::jthread([this](std::stop_token stop) { Flood(stop); });
    }
    ~FloodingPeer() {
        m_Writer.request_stop();
        ::shutdown(m_Socket, SHUT_RDWR);
        m_Writer.join();
        m_Reader.join();
        ::close(m_Socket);
    }

    // Whether the connection has stopped reading, for now, and so holds up the pushes.
    bool IsHeldUp() const { return m_IsHeldUp; }

    // The pushes sent so far; final once it says it has stopped.
    int Stop(bool& hasStopped) {
        m_Writer.request_stop();
        hasStopped = m_HasStopped;
        return m_PushesSent;
    }

private:
    bool Exchange(char* bytes, std::size_t size, bool isWrite) {
        for (std::size_t done = 0; done < size;) {
            const ssize_t moved = isWrite ? ::send(m_Socket, bytes + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT)
                                          : ::recv(m_Socket, bytes + done, size - done, 0);
            if (isWrite && moved < 0 && errno == EAGAIN) {
                AwaitRoom();
            } else if (moved <= 0) {
                return false;
            } else {
                done += moved;
            }
        }
        return true;
    }

    void AwaitRoom() {
        m_IsHeldUp = true;
        pollfd writable{.fd = m_Socket, .events = POLLOUT};
        ::poll(&writable, 1, -1);
        m_IsHeldUp = false;
    }

    void ReadRequests() {
        for (Bytes count(wire::kCountSize, '\0'), text; Exchange(count.data(), count.size(), false);) {
            text.resize(wire::Peek<int>(count));
            if (!Exchange(text.data(), text.size(), false)) {
                return;
            }
            // The heartbeat is no number.
            if (const std::optional<int> msgId = ParseInt(text)) {
                const std::lock_guard guard(m_Lock);
                m_Asked.push_back(*msgId);
            }
        }
    }

    void Flood(std::stop_token stop) {
        const Bytes body(kPushBytes, 'p');
        while (!stop.stop_requested()) {
            Bytes frames;
            {
                const std::lock_guard guard(m_Lock);
                for (const int msgId : std::exchange(m_Asked, {})) {
                    frames += Frame(kBuyMoves, msgId, msgId);
                }
            }
            for (int push = 1; push <= kPushesAtOnce; ++push) {
                frames += wire::Counted(wire::PackReply({.ActionId = kUnasked, .MsgId = -(m_PushesSent + push)}, body));
            }
            if (!Exchange(frames.data(), frames.size(), true)) {
                break;
            }
            m_PushesSent += kPushesAtOnce;
        }
        m_HasStopped = true;
    }

    const int m_Socket;
    std::mutex m_Lock;
    std::vector<int> m_Asked;
    std::atomic<int> m_PushesSent = 0;
    std::atomic<bool> m_IsHeldUp = false;
    std::atomic<bool> m_HasStopped = false;
    std::jthread m_Reader;
    std::jthread m_Writer;
};

class SocketTest : public GameRootTest {
protected:
    SocketTest() {
        LocalClock::Set(JoinDate({.year = 2027}));
        GameConfig::BranchServerIP = "localhost:" + std::to_string(listener.Port()) + "\n";
        binding.Bind(bus);
    }
    ~SocketTest() override { LocalClock::FollowDevice(); }

    wire::Request NextRequest() { return wire::ParseRequest(peer->ReadFrame(wire::kMaxMessageSize).value()); }

    // Answers the counter that the peer sees.
    int Send(int actionId) {
        SendToBranchServer(actionId, {}, Waiting::Shown);
        if (!peer) {
            peer = listener.Accept();
        }
        return NextRequest().msgId;
    }

    // Ends when no request is pending any more, or the connection has closed.
    void Answer(const Bytes& frames) {
        peer->Write(frames, 5s);
        PendingWork::WaitForAll(10s);
    }

    std::string HeardIn(int frames) {
        RunFrames(frames);
        return std::exchange(bus->heard, {});
    }

    static bool IsWaiting() { return static_cast<bool>(World::Find("WaitingPanel(Clone)")); }

    TcpListener listener{"127.0.0.1", 0};
    std::unique_ptr<TcpStream> peer;
    std::shared_ptr<Listener> bus = std::make_shared<Listener>();
    MessageBinding binding;
};

// The text and its signature are written out by hand; the frame's length decides what the peer reads.
TEST_F(SocketTest, ARequestLeavesAsItsBytesAreWrittenByHand) {
    SendToBranchServer(24007, {{"guideId", 3}, {"speed", 1}, {"pointSpeed", 0}, {"behindGuideId", 0}}, Waiting::Hidden);
    peer = listener.Accept();
    EXPECT_EQ(peer->ReadFrame(wire::kMaxMessageSize),
              "?d=MsgId%3d1%26Sid%3d%26Uid%3d0%26St%3d%26actionId%3d24007%26GuideId%3d3%26Speed%3d1%26PointSpeed%3d0"
              "%26BehindGuideId%3d0%26sign%3d3280ef7c8d6b8d36306fc064dce4e29d");
}

TEST_F(SocketTest, RepliesAreMatchedByCounterAndHandledOneAFrameBeforeOnePush) {
    const int first = Send(kBuyMoves);
    const int second = Send(kRefreshShop);
    // The heartbeat took the value between them.
    EXPECT_EQ(std::pair(first, second), std::pair(1, 3));
    EXPECT_TRUE(IsWaiting());

    const Bytes compressed = wire::Counted(wire::Gzip(Packed(kRefreshShop, second, 2)));
    Answer(Frame(kUnasked, 0, 7) + Frame(wire::kHeartbeatId, 2, 0) + Frame(kUnasked, 0, 8) + compressed +
           Frame(kBuyMoves, first, 1, 5));
    EXPECT_EQ(HeardIn(1), "24095=2 24044=7 ");
    EXPECT_EQ(HeardIn(1), "24091=1 ");
    EXPECT_EQ(HeardIn(1), "24044=8 ");
    EXPECT_FALSE(IsWaiting());
}

TEST_F(SocketTest, AReplyThatIsReadAfterPushesWaitsForThoseAheadOfIt) {
    constexpr int kSetDefaultTank = 24046;
    const auto hear = [this](int, const ActionResult&) { bus->heard += "reply "; };
    Net::Instance().SetUrl(GameConfig::BranchServerIP, NetServerType::BranchServer);
    Net::Instance().Send(kSetDefaultTank, hear, {{"fishbowlId", 2}}, 2, false);
    peer = listener.Accept();
    Answer(Frame(kUnasked, 0, 7) + Frame(kUnasked, 0, 8) + Frame(kSetDefaultTank, NextRequest().msgId, 1));
    EXPECT_EQ(HeardIn(3), "24044=7 24044=8 reply ");
}

TEST_F(SocketTest, EvenAnInstantAnswerWaitsForTheNextFrame) {
    const auto sendAgain = [this](int, const ActionResult&) {
        Answer(Frame(kUnasked, 0, 7) + Frame(kRefreshShop, Send(kRefreshShop), 2));
    };
    Net::Instance().SetUrl(GameConfig::BranchServerIP, NetServerType::BranchServer);
    Net::Instance().Send(kBuyMoves, sendAgain, {}, 2, false);
    peer = listener.Accept();
    Answer(Frame(kBuyMoves, NextRequest().msgId, 1));
    EXPECT_EQ(HeardIn(1), "24091=1 ");
    EXPECT_EQ(HeardIn(1), "24095=2 24044=7 ");
}

TEST_F(SocketTest, AFailureIsAToastAndNoMessage) {
    Answer(Frame(kBuyMoves, Send(kBuyMoves), 1, 10002));
    EXPECT_EQ(HeardIn(2), "");
    EXPECT_EQ(errors.Take("Net error:24091-no luck"), 1);
    EXPECT_TRUE(World::Find("Toast(Clone)"));
    EXPECT_FALSE(IsWaiting());
}

TEST_F(SocketTest, ATimeOutOnlyClosesThePanelAndOnlyALateSuccessIsPosted) {
    const int first = Send(kBuyMoves);
    const int second = Send(kBuyMoves);
    RunSeconds(29.9);
    EXPECT_TRUE(IsWaiting());
    EXPECT_EQ(HeardIn(12), "");
    EXPECT_FALSE(IsWaiting());
    EXPECT_FALSE(World::Find("Toast(Clone)"));

    Answer(Frame(kBuyMoves, first, 1, 10002) + Frame(kBuyMoves, second, 2) +
           Frame(kRefreshShop, Send(kRefreshShop), 3));
    EXPECT_EQ(HeardIn(3), "24095=3 24091=2 ");
}

// The player may set the device's clock a day either way while a reply is lost, here with its connection; the wait
// stays 30 s.
TEST_F(SocketTest, ALostReplyTimesOutAfterThirtySecondsWhereverTheClockIsSet) {
    for (const auto shift : {-24h, 24h}) {
        SCOPED_TRACE(shift.count());
        Send(kBuyMoves);
        peer.reset();
        RunSeconds(10);
        LocalClock::Set(LocalClock::Now() + shift);
        RunSeconds(19.9);
        EXPECT_TRUE(IsWaiting());
        EXPECT_EQ(HeardIn(12), "");
        EXPECT_FALSE(IsWaiting());
    }
}

TEST_F(SocketTest, GarbageIsLoggedAndTheConnectionGoesOn) {
    const Bytes bomb = wire::Gzip(Bytes(wire::kMaxMessageSize + 1, '\0'));
    const Bytes damaged = wire::Gzip(Packed(kUnasked, 0, 1)).substr(0, 15);
    Answer(wire::Counted("junk") + wire::Counted(bomb) + wire::Counted(damaged) + Frame(12345, 0, 1) +
           Frame(kBuyMoves, Send(kBuyMoves), 1));
    EXPECT_EQ(HeardIn(5), "24091=1 ");
    EXPECT_EQ(errors.Take("parse head error"), 1);
    EXPECT_EQ(errors.Take("Not found 0 of GameAction object."), 1);
    EXPECT_EQ(errors.Take("Not found 12345 of GameAction object."), 1);
}

// A few kilobytes on the wire that would be a million shop offers, each of them empty.
TEST_F(SocketTest, AListOfEmptyRecordsIsOneDamagedPushAndCostsNoMemory) {
    constexpr int kUpdateShop = 24022;
    constexpr int kEmptyRecords = 1'000'000;
    Bytes body;
    wire::Append(body, 1);
    body += wire::Counted("stamp");
    wire::Append(body, kEmptyRecords);
    for (int record = 0; record < kEmptyRecords; ++record) {
        wire::Append(body, wire::kCountSize);
    }
    const Bytes push = wire::Counted(wire::Gzip(wire::PackReply({.ActionId = kUpdateShop}, body)));
    ASSERT_LT(push.size(), 8'000u);

    std::atomic<int> lines = 0;
    std::atomic<int> decodeErrors = 0;
    const int capture = Console::AddCapture([&](LogType, const std::string& line) {
        ++lines;
        decodeErrors += line.find("decode package error") != std::string::npos ? 1 : 0;
    });
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    Answer(push + Frame(kBuyMoves, Send(kBuyMoves), 1));
    EXPECT_EQ(HeardIn(3), "24091=1 ");
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    Console::RemoveCapture(capture);

    EXPECT_EQ(decodeErrors, 1);
    EXPECT_LT(lines, 100);
    constexpr long kMostGrowthInKilobytes = 100 * 1024;
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, kMostGrowthInKilobytes);
}

TEST_F(SocketTest, AnImpossibleLengthClosesTheConnectionAndTheNextRequestOpensAnother) {
    for (const int length : {-1, wire::kMaxMessageSize + 1}) {
        Send(kBuyMoves);
        Bytes bytes;
        wire::Append(bytes, length);
        Answer(bytes);
        EXPECT_EQ(peer->ReadFrame(100), std::nullopt);
        peer.reset();
    }
    RunSeconds(31);
    Answer(Frame(kBuyMoves, Send(kBuyMoves), 2));
    EXPECT_EQ(HeardIn(1), "24091=2 ");
}

TEST_F(SocketTest, ARequestThatCannotLeave) {
    Net& net = Net::Instance();
    EXPECT_THROW(net.Send(12345, nullptr, {}, 2, false), std::invalid_argument);
    net.SetUrl("no port", NetServerType::BranchServer);
    net.Send(kBuyMoves, nullptr, {}, 2, true);
    EXPECT_EQ(errors.Take("Url is error:no port"), 1);

    listener.Stop();
    SendToBranchServer(kBuyMoves, {}, Waiting::Shown);
    EXPECT_TRUE(IsWaiting());
    EXPECT_EQ(HeardIn(1), "");
    EXPECT_FALSE(IsWaiting());

    Device::SetNetworkReachable(false);
    EXPECT_FALSE(SendToBranchServer(kBuyMoves, {}, Waiting::Shown));
    EXPECT_TRUE(World::Find("Toast(Clone)"));
}

TEST_F(SocketTest, TheHeartbeatRepeatsUnchangedUntilTheConnectionCloses) {
    SocketConnect connection(2, "127.0.0.1", listener.Port(), std::make_shared<DefaultHeadFormater>(), 5ms);
    connection.Open();
    peer = listener.Accept();
    for (int beat = 0; beat < 2; ++beat) {
        const wire::Request request = NextRequest();
        EXPECT_EQ(std::pair(request.actionId, request.msgId), std::pair(wire::kHeartbeatId, 1));
    }
    connection.Close();
    while (peer->ReadFrame(1000)) {
    }
    EXPECT_FALSE(connection.IsOpen());
}

// The branch's address is the master's word: it may name a place that never answers a connect, or a server that takes
// the connection and never reads. Neither a send nor closing the connection waits for it: a main thread that did
// would wait for the request's time out, or for good, which is what the time is held to, however busy the machine.
TEST_F(SocketTest, NoServerHoldsUpTheMainThread) {
    // More than the system's buffers at both ends hold.
    const Bytes largeRequest(24 * 1024 * 1024, 'a');
    const FullPort fullPort;
    const struct {
        int port;
        Bytes request;
    } cases[] = {{fullPort.listening.port, "request"}, {listener.Port(), largeRequest}};
    for (const auto& [port, request] : cases) {
        SCOPED_TRACE(port);
        const auto start = std::chrono::steady_clock::now();
        {
            SocketConnect connection(2, "127.0.0.1", port, std::make_shared<DefaultHeadFormater>());
            connection.Send(request, {{.ActionId = kBuyMoves}, 1});
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, SocketConnect::TimeOut / 2);
    }
}

// A million pushes are some 40 MB on the wire and would hold ten times that in the queue; the connection is not read
// while the main thread has a few megabytes of them to take, and they are taken in order.
TEST_F(SocketTest, APushFloodWaitsUnreadAndHoldsLittle) {
    constexpr int kFloodPushes = 1'000'000;
    Answer(Frame(kBuyMoves, Send(kBuyMoves), 1));
    EXPECT_EQ(HeardIn(1), "24091=1 ");
    Bytes flood;
    for (int push = 0; push < kFloodPushes; ++push) {
        flood += Frame(kUnasked, 0, push);
    }
    const long before = PeakKilobytes();
    EXPECT_FALSE(peer->Write(flood, 3s));
    constexpr long kMostGrowthInKilobytes = 64 * 1024;
    EXPECT_LT(PeakKilobytes() - before, kMostGrowthInKilobytes);
    EXPECT_EQ(HeardIn(3), "24044=0 24044=1 24044=2 ");
}

// Requests go out while pushes flood in, round after round, so that the connection writes and reads at once. The main
// thread takes pushes only while the peer is held up, which it is once the connection waits unread: so it waits and
// goes on again and again. Each request gets its reply, and every push comes, in order.
TEST_F(SocketTest, SendsDuringAPushFloodLoseNothing) {
    constexpr int kRounds = 20;
    constexpr int kRequestsPerRound = 16;
    constexpr int kPushesTakenPerFrame = 16;
    // Only for a connection that has stopped altogether.
    constexpr auto kLongestStandstill = 60s;
    const LoopbackPort port(1);
    SocketConnect connection(2, "127.0.0.1", port.port, std::make_shared<DefaultHeadFormater>());
    std::optional<FloodingPeer> peer;
    std::set<int> unanswered;
    bool isEnding = false;
    int pushesTaken = 0;
    auto lastTaken = std::chrono::steady_clock::now();
    const auto takeAFrame = [&] {
        engine->Step();
        while (const std::optional<SocketPackage> reply = connection.Dequeue()) {
            EXPECT_EQ(reply->ErrorCode, 0);
            EXPECT_EQ(unanswered.erase(reply->MsgId), 1u) << reply->MsgId;
            lastTaken = std::chrono::steady_clock::now();
        }
        for (int push = 0; push < kPushesTakenPerFrame && (isEnding || peer->IsHeldUp()); ++push) {
            const std::optional<SocketPackage> taken = connection.DequeuePush();
            if (!taken) {
                break;
            }
            ASSERT_EQ(taken->MsgId, -(pushesTaken + 1));
            ++pushesTaken;
            lastTaken = std::chrono::steady_clock::now();
        }
        ASSERT_LT(std::chrono::steady_clock::now() - lastTaken, kLongestStandstill);
    };

    for (int round = 0, msgId = 0; round < kRounds && !HasFatalFailure(); ++round) {
        for (int request = 0; request < kRequestsPerRound; ++request) {
            unanswered.insert(++msgId);
            connection.Send(wire::Counted(std::to_string(msgId)), {{.ActionId = kBuyMoves}, msgId});
        }
        if (!peer) {
            peer.emplace(port);
        }
        while (!unanswered.empty() && !HasFatalFailure()) {
            takeAFrame();
        }
    }
    isEnding = true;
    bool hasStopped = false;
    int pushesSent = peer->Stop(hasStopped);
    for (; (!hasStopped || pushesTaken < pushesSent) && !HasFatalFailure(); pushesSent = peer->Stop(hasStopped)) {
        takeAFrame();
    }
    EXPECT_EQ(pushesTaken, pushesSent);
    EXPECT_GT(pushesSent, kRounds * FloodingPeer::kPushesAtOnce);
}

}  // namespace
}  // namespace marlune
