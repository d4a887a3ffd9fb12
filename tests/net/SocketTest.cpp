// The client's socket against a peer that the test plays by hand, over loopback.
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <asio/system_error.hpp>
#include <atomic>

#include "core/GameConfig.h"
#include "core/Messaging.h"
#include "core/bus/Receiver.h"
#include "engine/base/PendingWork.h"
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

// A port whose queue of connections that wait to be accepted is full, so that a connect to it waits for an answer
// that never comes, as one to an address that drops everything does.
class FullPort {
public:
    FullPort() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        if (::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(m_Socket, 0) != 0 ||
            ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("Cannot listen");
        }
        port = ntohs(address.sin_port);
        try {
            while (m_Waiting.size() < kMostFillers) {
                m_Waiting.push_back(std::make_unique<TcpStream>("127.0.0.1", port, 200ms));
            }
        } catch (const asio::system_error&) {
            return;
        }
        throw std::runtime_error("The port's queue does not fill");
    }
    ~FullPort() { ::close(m_Socket); }

    int port = 0;

private:
    static constexpr std::size_t kMostFillers = 8;

    int m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
    std::vector<std::unique_ptr<TcpStream>> m_Waiting;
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
// the connection and never reads. Neither a send nor closing the connection waits for it.
TEST_F(SocketTest, NoServerHoldsUpTheMainThread) {
    // More than the system's buffers at both ends hold.
    const Bytes largeRequest(24 * 1024 * 1024, 'a');
    const FullPort fullPort;
    const struct {
        int port;
        Bytes request;
    } cases[] = {{fullPort.port, "request"}, {listener.Port(), largeRequest}};
    for (const auto& [port, request] : cases) {
        SCOPED_TRACE(port);
        const auto start = std::chrono::steady_clock::now();
        {
            SocketConnect connection(2, "127.0.0.1", port, std::make_shared<DefaultHeadFormater>());
            connection.Send(request, {{.ActionId = kBuyMoves}, 1});
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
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

}  // namespace
}  // namespace marlune
