// Clients that hold on to what the servers have, to keep the players out: idle and silent sockets, requests that
// trickle in, and a client that asks and never reads. Each comes from a loopback address of its own.
#include <thread>

#include <fmt/format.h>

#include "core/NetServerType.h"
#include "engine/base/Strings.h"
#include "net/HeadFormater.h"
#include "server/ServerFixture.h"
#include "server/Stranger.h"

namespace marlune::server {
namespace {

using Clock = std::chrono::steady_clock;

using StrangersTest = ServerFixture;

TEST_F(StrangersTest, SocketsThatDoNotLogInAreClosedSoonAndGiveWayToNewcomersButPlayersDoNot) {
    limits.connections = 4;
    limits.connectionsPerAddress = 2;
    limits.loginTime = 1s;
    Play("midgame");
    const int port = BranchPort();
    const Clock::time_point start = Clock::now();
    // With the player's, the first two of 127.0.0.2 and the one of 127.0.0.3 fill the server. A newcomer beyond a
    // limit takes the place of the one that has waited longest without logging in: the third of 127.0.0.2 that of the
    // first, among its own address's, and 127.0.0.4 that of the second, whose half a frame is no more than nothing.
    const std::pair<const char*, bool> arrivals[] = {
        {"127.0.0.2", false}, {"127.0.0.2", false}, {"127.0.0.2", true}, {"127.0.0.3", true}, {"127.0.0.4", true}};
    std::vector<std::unique_ptr<Stranger>> staying, givingWay;
    for (const auto& [from, stays] : arrivals) {
        (stays ? staying : givingWay).push_back(std::make_unique<Stranger>(from, port));
    }
    givingWay.at(1)->Send(Bytes("\x40\x00", 2));

    for (const auto& stranger : givingWay) {
        EXPECT_TRUE(stranger->IsClosedWithin(limits.loginTime / 2)) << "a newcomer takes its place at once";
    }
    for (const auto& stranger : staying) {
        EXPECT_FALSE(stranger->IsClosedWithin(100ms)) << "within its time to log in";
    }
    for (const auto& stranger : staying) {
        EXPECT_TRUE(stranger->IsClosedWithin(2 * limits.loginTime));
    }
    // At their time to log in, not after the waits above.
    EXPECT_LT(Clock::now() - start, 2 * limits.loginTime + limits.loginTime / 2);

    EXPECT_EQ(client->Sync().status, 0) << "the player who logged in stays";
    TestClient newcomer(servers->Url(), "newcomer");
    EXPECT_FALSE(newcomer.LogIn().Text("UserID").empty());
    // Both places of 127.0.0.1 are held by players who have logged in, so one more from there is turned away.
    EXPECT_TRUE(Stranger("127.0.0.1", port).IsClosedWithin(500ms)) << "no newcomer takes a player's place";
    EXPECT_EQ(newcomer.Sync().status, 0);

    // A login that fails leaves a while for another, however long ago the connection opened.
    const std::string password = std::exchange(client->password, "wrong");
    EXPECT_TRUE(client->LogIn().Text("UserID").empty());
    client->password = password;
    EXPECT_FALSE(client->LogIn().Text("UserID").empty());
}

TEST_F(StrangersTest, APlayerWhoFallsSilentIsLetGoButAHeartbeatKeepsOne) {
    limits.silence = 1s;
    Play("midgame");
    TestClient quiet(servers->Url(), "quiet");
    quiet.LogIn();
    // Logs in, then sends a frame a byte at a time, which must still come whole within the silence.
    TestClient account(servers->Url(), "trickler");
    Stranger trickler("127.0.0.2", BranchPort());
    trickler.Send(account.Frame(BS_Login, {{"Pid", account.passport}, {"Pwd", account.password}}));
    const Bytes sync = account.Frame(BS_GameUserAllDataUpdate_Message, {{"JsonChangeInfo", "[]"}});
    const Bytes heartbeat = DefaultHeadFormater().BuildHearbeatPackage(static_cast<int>(NetServerType::BranchServer));

    const Clock::time_point start = Clock::now();
    Clock::duration tricklerHeldFor{};
    for (std::size_t tick = 0; Clock::now() - start < 2500ms; ++tick) {
        if (tick % 3 == 0) {
            client->Write(heartbeat);
        }
        if (tricklerHeldFor == Clock::duration() &&
            (!trickler.Send(sync.substr(tick % sync.size(), 1)) || trickler.IsClosedWithin(100ms))) {
            tricklerHeldFor = Clock::now() - start;
        }
        std::this_thread::sleep_for(tricklerHeldFor == Clock::duration() ? 0ms : 100ms);
    }
    EXPECT_FALSE(quiet.Read(1s));
    EXPECT_GT(tricklerHeldFor, limits.silence - limits.silence / 10);
    EXPECT_LT(tricklerHeldFor, 2 * limits.silence);
    EXPECT_EQ(client->Sync().status, 0);
}

TEST_F(StrangersTest, RequestsThatTrickleInHoldUpNoLogin) {
    limits.masterConnections = 4;
    limits.masterConnectionsPerAddress = 2;
    // Fewer than the tricklers who find a place, so that a trickler who held a worker while its request came in would
    // keep the player waiting.
    limits.masterWorkers = 2;
    // Long enough that a player who waited for a trickler to be cut off would wait many times his own time.
    limits.requestTime = 3s;
    constexpr int kTimes = 10;
    StartServers();
    const int port = MasterPort();
    const auto comeIn = [&](const std::string& device) {
        const Clock::time_point start = Clock::now();
        const TestClient player(servers->Url(), device);
        return Clock::now() - start;
    };
    std::vector<Clock::duration> alone;
    for (int index = 0; index < 3; ++index) {
        alone.push_back(comeIn(fmt::format("alone {}", index)));
    }
    const std::string header = "POST /service HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const auto headerLines = [&](int line) {
        return line == 0 ? header : fmt::format("X-Line-{}: {}\r\n", line, line);
    };
    const auto bodyBytes = [&](int line) {
        return line == 0 ? header + "Content-Length: 1000\r\nContent-Type: application/x-www-form-urlencoded\r\n\r\n"
                         : std::string("d");
    };
    struct Trickler {
        const char* from;
        std::function<std::string(int)> piece;
        Clock::duration heldFor{};
    };
    // The third from 127.0.0.2 is one too many, so one place stays free.
    std::vector<Trickler> tricklers = {
        {"127.0.0.2", headerLines}, {"127.0.0.2", bodyBytes}, {"127.0.0.2", headerLines}, {"127.0.0.3", headerLines}};
    {
        std::vector<std::jthread> threads;
        for (Trickler& trickler : tricklers) {
            threads.emplace_back([this, &trickler, port, start = Clock::now()] {
                Stranger stranger(trickler.from, port);
                for (int line = 0; Clock::now() - start < 5 * limits.requestTime; ++line) {
                    if (!stranger.Send(trickler.piece(line)) || stranger.IsClosedWithin(200ms)) {
                        break;
                    }
                }
                trickler.heldFor = Clock::now() - start;
            });
        }
        std::this_thread::sleep_for(300ms);
        const Clock::time_point start = Clock::now();
        TestClient player(servers->Url(), kDevice);
        EXPECT_LT(Clock::now() - start, kTimes * Median(alone))
            << "the lookup and the registration wait for no trickler";
        EXPECT_EQ(player.LogIn().status, 0);
    }
    for (const Trickler& trickler : tricklers) {
        EXPECT_LT(trickler.heldFor, 2 * limits.requestTime + limits.requestTime / 2) << trickler.from;
    }
}

// Every place of the master is held by a stranger from an address of its own, so that none holds more than the player
// would: half trickle their bodies in, the others hold their sockets once the head is in. The player, trying again
// whenever he is turned away, takes one of their places at his first try, as a player alone would come in, and not
// once their time for a request has run out. A few rounds of it, each with strangers of its own.
TEST_F(StrangersTest, APlayerTakesTheMastersPlaceOfAStrangerWhoseRequestIsStillComing) {
    limits.masterConnections = 4;
    // Long enough that a player who waited for a stranger to be cut off would wait many times his own time.
    limits.requestTime = 5s;
    constexpr int kTimes = 10;
    constexpr int kRounds = 3;
    constexpr auto kTrickleEvery = 100ms;
    StartServers();
    const int port = MasterPort();
    int refused = 0;
    const auto comeIn = [&](const std::string& device) {
        const Clock::time_point start = Clock::now();
        for (bool isIn = false; !isIn && Clock::now() - start < 3 * limits.requestTime;) {
            try {
                isIn = TestClient(servers->Url(), device).LogIn().status == 0;
            } catch (const std::runtime_error&) {
                ++refused;
                std::this_thread::sleep_for(10ms);
            }
        }
        return Clock::now() - start;
    };
    std::vector<Clock::duration> alone;
    for (int round = 0; round < kRounds; ++round) {
        alone.push_back(comeIn(fmt::format("alone {}", round)));
    }
    EXPECT_EQ(refused, 0) << "alone";

    // The server asks each for its body once it holds the head, and so has given each a place.
    const std::string head =
        "POST /service HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000\r\nExpect: 100-continue\r\n\r\n";
    std::vector<Clock::duration> among;
    std::atomic<int> trickled = 0;
    std::ptrdiff_t gaveWay = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::unique_ptr<Stranger>> strangers;
        for (int index = 0; index < limits.masterConnections; ++index) {
            strangers.push_back(std::make_unique<Stranger>(fmt::format("127.0.{}.{}", 6 + round, index + 1), port));
            ASSERT_TRUE(strangers.back()->Send(head));
            ASSERT_TRUE(strangers.back()->IsAnsweredWithin(limits.requestTime)) << "stranger " << index;
        }
        std::jthread trickling([&](const std::stop_token& stop) {
            for (std::vector<bool> isOpen(strangers.size(), true); !stop.stop_requested();) {
                for (std::size_t index = 0; index < strangers.size(); index += 2) {
                    isOpen[index] = isOpen[index] && strangers[index]->Send("d");
                    trickled += isOpen[index] ? 1 : 0;
                }
                std::this_thread::sleep_for(kTrickleEvery);
            }
        });
        among.push_back(comeIn(fmt::format("among strangers {}", round)));
        trickling.request_stop();
        trickling.join();
        gaveWay += std::ranges::count_if(strangers, [](const auto& stranger) { return stranger->IsClosedWithin(0ms); });
    }
    fmt::print(
        "among {} strangers, the player came in typically in {:.3f} s, and alone in {:.3f} s; he was turned "
        "away {} times, {} strangers gave way and {} pieces trickled in\n",
        limits.masterConnections, std::chrono::duration<double>(Median(among)).count(),
        std::chrono::duration<double>(Median(alone)).count(), refused, gaveWay, trickled.load());
    EXPECT_EQ(refused, 0) << "no stranger's place was given to the player";
    EXPECT_LT(Median(among), kTimes * Median(alone)) << "the player waited for the strangers to be cut off";
    EXPECT_GE(gaveWay, kRounds);
    EXPECT_GT(trickled, 0);
}

// Two strangers whose heads declare bodies of half all that the master's requests may hold, each: every connection is
// sure of a part of that which no other can take, so that the first holds only what lies beyond the parts, and a
// player's requests, which need less than a part, still fit.
TEST_F(StrangersTest, BodiesDeclaredToFillWhatTheMasterMayHoldLeaveAPlayerRoom) {
    limits.masterConnections = 8;
    limits.masterHeldBytes = 64 * 1024;
    StartServers();
    const int port = MasterPort();
    const auto request = [](std::size_t bodySize) {
        return fmt::format(
            "POST /service HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\nExpect: 100-continue\r\n\r\n",
            bodySize);
    };
    // Five digits, whatever the body's length.
    const std::size_t half = limits.masterHeldBytes / 2;
    const std::string head = request(half - request(10'000).size());
    ASSERT_EQ(head.size() + half - request(10'000).size(), half);
    std::vector<std::unique_ptr<Stranger>> strangers;
    for (const char* from : {"127.0.8.1", "127.0.8.2"}) {
        strangers.push_back(std::make_unique<Stranger>(from, port));
        strangers.back()->Send(head);
    }
    ASSERT_TRUE(strangers.front()->IsAnsweredWithin(limits.requestTime)) << "the first is asked for its body";

    bool isIn = false;
    try {
        TestClient player(servers->Url(), kDevice);
        isIn = player.LogIn().status == 0;
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_TRUE(isIn) << "the strangers took the player's part";
}

TEST_F(StrangersTest, AClientThatDoesNotReadIsLetGoAndHoldsUpNobody) {
    // Less than one sync, which a client that reads gets all the same.
    limits.unreadBytes = 64 * 1024;
    limits.sendTime = 1s;
    Play("midgame");
    TestClient account(servers->Url(), "flooder");
    Stranger flooder("127.0.0.2", BranchPort(), 4096);
    Bytes frames = account.Frame(BS_Login, {{"Pid", account.passport}, {"Pwd", account.password}});
    for (int request = 0; request < 1000; ++request) {
        frames += account.Frame(BS_GameUserAllDataUpdate_Message, {{"JsonChangeInfo", "[]"}});
    }
    // The player's syncs for as long, at worst, before the flood and beside it, in the same test. Waiting for the
    // flooder would be waiting for its send time, once.
    constexpr int kTimes = 20;
    constexpr auto kMeasured = 1500ms;
    const auto slowestSync = [&](Clock::duration measured) {
        Clock::duration slowest{};
        for (const Clock::time_point start = Clock::now(); Clock::now() - start < measured;) {
            const Clock::time_point asked = Clock::now();
            EXPECT_EQ(client->Sync().status, 0);
            slowest = std::max(slowest, Clock::now() - asked);
        }
        return slowest;
    };
    const Clock::duration alone = slowestSync(kMeasured);
    std::jthread flooding([&] { flooder.Send(frames); });
    const Clock::duration slowest = slowestSync(kMeasured);
    fmt::print("beside a client that does not read, the player's syncs took {:.3f} s at worst, and alone {:.3f} s\n",
               std::chrono::duration<double>(slowest).count(), std::chrono::duration<double>(alone).count());
    EXPECT_LT(slowest, kTimes * alone) << "the player waits for no flooder";
    EXPECT_TRUE(flooder.IsCutOffWithin(5 * limits.sendTime));
}

}  // namespace
}  // namespace marlune::server
