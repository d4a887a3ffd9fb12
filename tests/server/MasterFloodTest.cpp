// Crowds of strangers, each from a loopback address of its own, that open connections to the master and open another
// as soon as one is closed: some send nothing, others declare the longest body that the master takes and send it a
// little at a time. A player from elsewhere must still register and log in at once, and what the trickling crowd
// makes the server hold must stay within its bound.
#include <future>
#include <iostream>
#include <thread>

#include "core/NetServerType.h"
#include "server/HeapWatch.h"
#include "server/ServerFixture.h"
#include "server/Stranger.h"
#include "server/transport/Gate.h"

namespace marlune::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kAddresses = 250;
constexpr int kPerAddress = 4;
constexpr int kCrowdThreads = 4;
constexpr int kPlayers = 8;
constexpr auto kPlayersApart = 700ms;
// Those who came before the crowd, in the same test, are what the players among it are held to: the middle of each,
// which a stall of a busy machine does not move, as many times as slow at most. Without the mends the crowd kept
// them waiting for seconds, or for good.
constexpr int kAlone = 4;
constexpr int kTimes = 20;
// How long the crowd, or a player, is waited for before the test gives up on it.
constexpr auto kPatience = 5s;

// None when the stranger cannot connect.
std::unique_ptr<Stranger> Connect(const std::string& from, int port) {
    try {
        return std::make_unique<Stranger>(from, port);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

// Keeps its share of the crowd's sockets open from the addresses 127.2.x.y, on threads of its own.
class SilentCrowd {
public:
    explicit SilentCrowd(int port) {
        for (int thread = 0; thread < kCrowdThreads; ++thread) {
            m_Threads.emplace_back([this, port, thread](std::stop_token stop) { Hold(stop, port, thread); });
        }
        for (const Clock::time_point start = Clock::now();
             m_Open < kAddresses * kPerAddress && Clock::now() - start < kPatience;) {
            std::this_thread::sleep_for(10ms);
        }
    }

    int Open() const { return m_Open; }
    int Reopened() const { return m_Reopened; }

private:
    void Hold(std::stop_token stop, int port, int thread) {
        std::vector<std::pair<std::string, std::unique_ptr<Stranger>>> sockets;
        for (int address = thread; address < kAddresses; address += kCrowdThreads) {
            for (int socket = 0; socket < kPerAddress; ++socket) {
                sockets.emplace_back(fmt::format("127.2.{}.{}", address / 200, address % 200 + 1), nullptr);
            }
        }
        while (!stop.stop_requested()) {
            for (auto& [from, socket] : sockets) {
                if (socket && socket->IsClosedWithin(0ms)) {
                    socket.reset();
                    --m_Open;
                    ++m_Reopened;
                }
                if (!socket) {
                    socket = Connect(from, port);
                    m_Open += socket ? 1 : 0;
                }
            }
            std::this_thread::sleep_for(5ms);
        }
    }

    std::atomic<int> m_Open = 0;
    std::atomic<int> m_Reopened = 0;
    std::vector<std::jthread> m_Threads;
};

Clock::duration RegisterAndLogIn(const std::string& url, const std::string& device) {
    const Clock::time_point start = Clock::now();
    TestClient player(url, device);
    EXPECT_EQ(player.LogIn().status, 0) << device;
    return Clock::now() - start;
}

double Seconds(Clock::duration time) {
    return std::chrono::duration<double>(time).count();
}

double Mebibytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024 * 1024);
}

struct Arrivals {
    int registered = 0;
    std::vector<Clock::duration> times;
    Clock::duration slowest{};
    // One that the test gave up on is still waited for, but only once the servers have gone.
    std::future<Clock::duration> late;
};

// Fresh players one after another, until one is not in within the patience.
Arrivals RegisterPlayers(const std::string& url, const std::string& name, int players = kPlayers) {
    Arrivals arrivals;
    for (; arrivals.registered < players; ++arrivals.registered) {
        std::future<Clock::duration> player =
            std::async(std::launch::async, RegisterAndLogIn, url, fmt::format("{}-{}", name, arrivals.registered));
        if (player.wait_for(kPatience) != std::future_status::ready) {
            // Counted as the patience, so that players who do not come in cannot make the typical time short.
            arrivals.times.push_back(kPatience);
            arrivals.slowest = kPatience;
            arrivals.late = std::move(player);
            break;
        }
        arrivals.times.push_back(player.get());
        arrivals.slowest = std::max(arrivals.slowest, arrivals.times.back());
        std::this_thread::sleep_for(kPlayersApart);
    }
    return arrivals;
}

using MasterFloodTest = ServerFixture;

TEST_F(MasterFloodTest, SilentConnectionsFromManyAddressesHoldUpNoRegistrationAndHoldLittle) {
    // Both ends of a connection, with its socket, its timer and its account of who it is from, but no buffer.
    constexpr std::size_t kSilentConnectionBytes = 3 * 1024;
    StartServers();
    const Clock::duration alone = Median(RegisterPlayers(servers->Url(), "before", kAlone).times);
    std::optional<HeapWatch> heap(std::in_place);
    std::optional<SilentCrowd> crowd(std::in_place, MasterPort());
    const int openAtStart = crowd->Open();

    Arrivals arrivals = RegisterPlayers(servers->Url(), "fresh");
    const std::size_t growth = heap->Growth();
    std::cout << fmt::format(
        "{} silent connections from {} addresses, {} closed by the server and opened again; the heap grew by at most "
        "{:.1f} MiB; {} of {} players registered and logged in, typically in {:.3f} s and at worst in {:.3f} s, "
        "and before the crowd typically in {:.3f} s\n",
        openAtStart, kAddresses, crowd->Reopened(), Mebibytes(growth), arrivals.registered, kPlayers,
        Seconds(Median(arrivals.times)), Seconds(arrivals.slowest), Seconds(alone));
    crowd.reset();
    servers.reset();
    EXPECT_EQ(arrivals.registered, kPlayers) << "one waited for more than " << Seconds(kPatience) << " s";
    EXPECT_LT(Median(arrivals.times), kTimes * alone);
    EXPECT_EQ(openAtStart, kAddresses * kPerAddress) << "the whole crowd was there";
    EXPECT_LT(growth, kAddresses * kPerAddress * kSilentConnectionBytes);
}

// Twice as many silent sockets as there are places, from as many addresses as that takes, so many from each: 4, as
// 2,048 addresses would be against the default of 4,096 places, or 1, so that no address holds more than a player's
// and each newcomer takes the place that has waited longest, which may be a player's. Fresh players from elsewhere
// register, log in and sync at once, one after another.
class MasterFloodCrowdTest : public ServerFixture, public testing::WithParamInterface<int> {};

TEST_P(MasterFloodCrowdTest, SilentConnectionsFromMoreAddressesThanThereArePlacesHoldUpNoRegistration) {
    // A sanitized build serves the crowd far slower, so there it is smaller and the times are printed only.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    constexpr bool kIsSanitized = true;
#else
    constexpr bool kIsSanitized = false;
#endif
    constexpr int kStrangersForEachPlace = 2;
    constexpr auto kCrowdIn = 1s;
    limits.masterConnections = kIsSanitized ? 64 : 512;
    const int perAddress = GetParam();
    const int addresses = kStrangersForEachPlace * limits.masterConnections / perAddress;
    StartServers();
    // Fresh players one after another, each trying again until it is in, until one is not in within 10 s.
    int turnedAway = 0;
    const auto arrive = [&](const std::string& name, int players) {
        std::vector<Clock::duration> waits;
        for (int player = 0; player < players; ++player) {
            const Clock::time_point start = Clock::now();
            bool isIn = false;
            while (!isIn && Clock::now() - start < 10s) {
                try {
                    TestClient fresh(servers->Url(), fmt::format("{}-{}", name, player));
                    isIn = fresh.LogIn().status == 0 && fresh.Sync().status == 0;
                } catch (const std::exception&) {
                    // Turned away: the connection closed before the answer.
                    ++turnedAway;
                }
            }
            if (!isIn) {
                break;
            }
            waits.push_back(Clock::now() - start);
            std::this_thread::sleep_for(kPlayersApart / 2);
        }
        return waits;
    };
    const std::vector<Clock::duration> before = arrive("before", kAlone);
    const Clock::duration alone = Median(before);
    turnedAway = 0;
    std::optional<ReturningCrowd> crowd(std::in_place, MasterPort(), 7, addresses, perAddress);
    std::this_thread::sleep_for(kCrowdIn);

    const std::vector<Clock::duration> waits = arrive("fresh", kPlayers);
    const int reopened = crowd->Reopened();
    crowd.reset();
    const auto in = static_cast<int>(waits.size());
    const Clock::duration slowest = waits.empty() ? Clock::duration() : *std::ranges::max_element(waits);
    std::cout << fmt::format(
        "{} silent connections from {} addresses against {} places, {} closed by the server and opened again: {} of "
        "{} players registered, logged in and synced, typically in {:.3f} s and at worst in {:.3f} s, turned away {} "
        "times on the way, and before the crowd typically in {:.3f} s\n",
        addresses * perAddress, addresses, limits.masterConnections, reopened, in, kPlayers, Seconds(Median(waits)),
        in == kPlayers ? Seconds(slowest) : -1.0, turnedAway, Seconds(alone));
    EXPECT_EQ(before.size(), std::size_t{kAlone});
    EXPECT_EQ(in, kPlayers) << "none was kept out for 10 s";
    EXPECT_GT(reopened, addresses * perAddress - limits.masterConnections) << "the crowd was turned away and came back";
    if (!kIsSanitized) {
        EXPECT_LT(Median(waits), kTimes * alone);
    }
}

INSTANTIATE_TEST_SUITE_P(Crowds, MasterFloodCrowdTest, testing::Values(4, 1),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("{}Each", info.param); });

// Strangers from 127.3.x.y that each declare the longest body that the master takes, and send a piece of it now and
// then, so that none is done before the test is.
class TricklingCrowd {
public:
    static constexpr int kAddresses = 32;
    static constexpr std::size_t kPiece = 16 * 1024;
    static constexpr auto kPieceEvery = 100ms;

    explicit TricklingCrowd(int port) {
        for (int thread = 0; thread < kCrowdThreads; ++thread) {
            m_Threads.emplace_back([this, port, thread](std::stop_token stop) { Trickle(stop, port, thread); });
        }
    }

    int Opened() const { return m_Opened; }
    int Closed() const { return m_Closed; }

private:
    void Trickle(std::stop_token stop, int port, int thread) {
        const std::string head =
            fmt::format("POST /service HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", kLargestRequest);
        const std::string piece(kPiece, 'x');
        std::vector<std::pair<std::string, std::unique_ptr<Stranger>>> sockets;
        for (int address = thread; address < kAddresses; address += kCrowdThreads) {
            for (int socket = 0; socket < kPerAddress; ++socket) {
                sockets.emplace_back(fmt::format("127.3.0.{}", address + 1), nullptr);
            }
        }
        while (!stop.stop_requested()) {
            for (auto& [from, socket] : sockets) {
                if (socket && (socket->IsClosedWithin(0ms) || !socket->Send(piece))) {
                    socket.reset();
                    ++m_Closed;
                }
                if (!socket && (socket = Connect(from, port))) {
                    ++m_Opened;
                    socket->Send(head);
                }
            }
            std::this_thread::sleep_for(kPieceEvery);
        }
    }

    std::atomic<int> m_Opened = 0;
    std::atomic<int> m_Closed = 0;
    std::vector<std::jthread> m_Threads;
};

TEST_F(MasterFloodTest, LongBodiesTrickledFromManyAddressesStayWithinTheBoundAndHoldUpNoRegistration) {
    // Room for what the test's own threads and the connections' sockets take beside the requests.
    constexpr std::size_t kSlack = 8 * 1024 * 1024;
    StartServers();
    const Clock::duration alone = Median(RegisterPlayers(servers->Url(), "before", kAlone).times);
    std::optional<HeapWatch> heap(std::in_place);
    std::optional<TricklingCrowd> crowd(std::in_place, MasterPort());

    Arrivals arrivals = RegisterPlayers(servers->Url(), "among-tricklers");
    const std::size_t growth = heap->Growth();
    std::cout << fmt::format(
        "{} connections from {} addresses, each declaring {:.0f} MiB and sending {} KiB every {} ms; {} were closed "
        "by the server; the heap grew by at most {:.1f} MiB; {} of {} players registered and logged in, typically "
        "in {:.3f} s and at worst in {:.3f} s, and before the crowd typically in {:.3f} s\n",
        crowd->Opened(), TricklingCrowd::kAddresses, Mebibytes(kLargestRequest), TricklingCrowd::kPiece / 1024,
        TricklingCrowd::kPieceEvery.count(), crowd->Closed(), Mebibytes(growth), arrivals.registered, kPlayers,
        Seconds(Median(arrivals.times)), Seconds(arrivals.slowest), Seconds(alone));
    crowd.reset();
    servers.reset();
    EXPECT_LT(growth, limits.masterHeldBytes + kSlack);
    EXPECT_EQ(arrivals.registered, kPlayers) << "one waited for more than " << Seconds(kPatience) << " s";
    EXPECT_LT(Median(arrivals.times), kTimes * alone);
}

// Players behind one address, as many as it may hold connections, all but one with requests still coming in. The last
// has his answer, on a connection that his client has yet to close, and then asks again and again on new ones, as soon
// as each answer has come, the way a game does: each time, his answered connection gives way to his new one, and never
// one whose request is still coming in.
TEST_F(MasterFloodTest, AnAnsweredConnectionGivesWayBeforeRequestsStillComingFromItsAddress) {
    constexpr int kAskedAgain = 200;
    const std::string from = "127.0.5.1";
    StartServers();
    client.emplace(servers->Url(), kDevice);
    const int port = MasterPort();
    const std::string lookup =
        fmt::format("GET /environment.php HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nConnection: close\r\n\r\n", port);
    const auto body = [&](const std::string& device) { return client->MasterBody(MS_Regist, {{"DeviceID", device}}); };
    const auto isRegistered = [](const std::optional<Answer>& answer) {
        return answer && answer->status == 0 && !answer->Text("_passportId").empty();
    };

    Stranger answered(from, port);
    answered.Send(lookup);
    // It returns once the server has ended its sending side; this end stays open.
    ASSERT_NE(answered.Receive(kPatience).find(" 200 "), std::string::npos);
    std::vector<std::unique_ptr<Stranger>> coming;
    std::vector<Bytes> rests;
    for (int index = 0; index + 1 < limits.masterConnectionsPerAddress; ++index) {
        rests.push_back(body(fmt::format("coming-{}", index)));
        coming.push_back(std::make_unique<Stranger>(from, port));
        coming.back()->Send(PostHead(port, rests.back().size()));
    }
    int answers = 0;
    for (int asked = 0; asked < kAskedAgain; ++asked) {
        Stranger again(from, port);
        answers += again.Send(lookup) && again.IsAnsweredWithin(kPatience) ? 1 : 0;
    }
    EXPECT_EQ(answers, kAskedAgain);
    for (std::size_t index = 0; index < coming.size(); ++index) {
        coming[index]->Send(rests[index]);
        EXPECT_TRUE(isRegistered(AnswerIn(coming[index]->Receive(kPatience)))) << "request " << index;
    }
}

}  // namespace
}  // namespace marlune::server
