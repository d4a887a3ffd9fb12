// What befalls the servers themselves: a fault in their own code while they serve one connection, and being started
// and stopped while strangers and players keep at them.
#include <fmt/format.h>
#include <deque>
#include <filesystem>
#include <thread>

#include "server/ServerFixture.h"
#include "server/Stranger.h"
#include "server/TestDisk.h"

namespace marlune::server {
namespace {

using Clock = std::chrono::steady_clock;

using LifecycleTest = ServerFixture;

constexpr const char* kInjected = "A fault that a test injected";
constexpr const char* kVictim = "127.0.9.1";

std::string LookUp(int port) {
    return fmt::format("GET /environment.php HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", port);
}

// However long a busy machine takes; a test that never sees it is ended by its time limit.
void WaitUntil(const std::function<bool()>& holds) {
    while (!holds()) {
        std::this_thread::sleep_for(10ms);
    }
}

int OpenDescriptors() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

TEST_F(LifecycleTest, AHandlerThatThrowsOnTheBranchEndsOnlyItsConnection) {
    Play("new");
    const int port = BranchPort();
    servers->PrepareAccount("victim", AccountPreset::Named("new"));
    TestClient victim(servers->Url(), "victim");
    const Bytes login = victim.Frame(BS_Login, {{"Pid", victim.passport}, {"Pwd", victim.password}});
    // On the connection's strand, as its reply is framed on the worker that has its request, and as that worker has
    // the realm answer it.
    for (const int where : {Fault::kInHandler, Fault::kInReply, Fault::kInAnswer}) {
        SCOPED_TRACE(where);
        Stranger loggedIn(kVictim, port);
        loggedIn.Send(login);
        ASSERT_TRUE(loggedIn.IsAnsweredWithin(5s));

        servers->Inject({.kind = Fault::Kind::Throw, .value = where, .peer = kVictim});
        // A change, whose reply is sent once it is stored, which may be from the thread that stores it.
        loggedIn.Send(victim.Frame(BS_ModifyHeadIcon, {{"HeadIcon", "2"}}));
        EXPECT_TRUE(loggedIn.IsClosedWithin(5s));
        EXPECT_EQ(errors.Take(kInjected), 1);
        EXPECT_EQ(client->Sync().status, 0) << "the other player is served";
        // On a connection of its own, which the next login of the account from the victim's address closes.
        TestClient again(servers->Url(), "victim");
        EXPECT_FALSE(again.LogIn().Text("UserID").empty()) << "the realm let the session go";
        EXPECT_EQ(again.Sync().status, 0);
    }

    servers->Inject({.kind = Fault::Kind::Throw, .value = Fault::kAsAccepted, .peer = kVictim});
    Stranger accepted(kVictim, port);
    EXPECT_TRUE(accepted.IsClosedWithin(5s));
    EXPECT_EQ(errors.Take(kInjected), 1);
    Stranger next(kVictim, port);
    next.Send(login);
    EXPECT_TRUE(next.IsAnsweredWithin(5s)) << "the branch goes on accepting";
}

TEST_F(LifecycleTest, AHandlerThatThrowsOnTheMasterEndsOnlyItsConnection) {
    // So that what closes the connections is the fault, not their own deadlines.
    limits.firstBytesTime = 1h;
    limits.requestTime = 1h;
    StartServers();
    client.emplace(servers->Url(), kDevice);
    const int port = MasterPort();

    servers->Inject({.kind = Fault::Kind::Throw, .value = Fault::kAsAccepted, .peer = kVictim});
    Stranger accepted(kVictim, port);
    EXPECT_EQ(accepted.Receive(5s), "");
    EXPECT_EQ(errors.Take(kInjected), 1);

    servers->Inject({.kind = Fault::Kind::Throw, .value = Fault::kInHandler, .peer = kVictim});
    Stranger asking(kVictim, port);
    asking.Send(LookUp(port));
    EXPECT_EQ(asking.Receive(5s), "") << "without a reply";
    EXPECT_TRUE(asking.IsClosedWithin(0ms)) << "closed";
    EXPECT_EQ(errors.Take(kInjected), 1);

    Stranger next(kVictim, port);
    next.Send(LookUp(port));
    EXPECT_TRUE(next.Receive(5s).starts_with("HTTP/1.1 200 OK")) << "the master goes on accepting";
    EXPECT_EQ(client->AskMaster(MS_GetDivideServerIP, {{"Pid", client->passport}}).status, 0);
}

// The request that a worker has in hand as the servers stop is carried out and stored; those that wait for a worker
// are dropped, and change nothing. Their clients are answered neither way, as their connections are closed.
TEST_F(LifecycleTest, AtStopTheRequestInHandIsStoredAndThoseThatWaitAreDropped) {
    constexpr int kWaiting = 3;
    limits.masterWorkers = 1;
    StartServers();
    client.emplace(servers->Url(), kDevice);
    const int port = MasterPort();
    const auto registrations = [this] {
        const std::vector<ReceivedRequest> received = servers->Received();
        return std::ranges::count(received, static_cast<int>(MS_Regist), &ReceivedRequest::actionId);
    };
    const auto registerFrom = [&](int index, const std::string& device) {
        const Bytes body = client->MasterBody(MS_Regist, {{"DeviceID", device}});
        return [port, body, from = AddressOf(13, index)] {
            Stranger stranger(from, port);
            stranger.Send(
                fmt::format("POST /service HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", body.size()) +
                body);
            stranger.Receive(10s);
        };
    };
    const auto before = registrations();
    servers->Inject({.kind = Fault::Kind::Delay, .actionId = MS_Regist, .value = 60'000});
    std::vector<std::jthread> asking;
    asking.emplace_back(registerFrom(0, "in-hand"));
    WaitUntil([&] { return registrations() > before; });
    for (int index = 1; index <= kWaiting; ++index) {
        asking.emplace_back(registerFrom(index, fmt::format("waiting-{}", index)));
    }
    WaitUntil([this] { return servers->WaitingOnMaster() == kWaiting; });
    servers.reset();
    asking.clear();

    StartServers();
    client.emplace(servers->Url(), kDevice);
    const auto isRegistered = [this](const std::string& device) {
        return client->AskMaster(MS_CheckUserIsRegister, {{"DeviceID", device}}).Result() != 0;
    };
    EXPECT_TRUE(isRegistered("in-hand"));
    for (int index = 1; index <= kWaiting; ++index) {
        EXPECT_FALSE(isRegistered(fmt::format("waiting-{}", index))) << index;
    }
}

// The same on the branch, whose workers are both held inside a change each, with more changes waiting for them, as the
// servers stop while the changes in hand are on their way to a slow disk, a frame is half read and replies are half
// written.
TEST_F(LifecycleTest, AtStopTheBranchStoresTheChangesInHandAndDropsThoseThatWait) {
    // As many as the branch has workers.
    constexpr int kHeld = 2;
    constexpr int kWaiting = 3;
    constexpr int kIcon = 2;
    const TestDisk disk;
    StartServers();
    client.emplace(servers->Url(), kDevice);
    const int port = BranchPort();
    std::vector<std::string> devices;
    std::deque<Stranger> players;
    std::vector<Bytes> changes;
    for (int index = 0; index < kHeld + kWaiting; ++index) {
        devices.push_back(fmt::format("{}-{}", index < kHeld ? "held" : "waiting", index));
        servers->PrepareAccount(devices.back(), AccountPreset::Named("new"));
        ASSERT_NE(servers->ReadAccount(devices.back()).icon, kIcon);
        TestClient player(servers->Url(), devices.back());
        players.emplace_back(AddressOf(14, index), port);
        players.back().Send(player.Frame(BS_Login, {{"Pid", player.passport}, {"Pwd", player.password}}));
        ASSERT_TRUE(players.back().IsAnsweredWithin(5s));
        changes.push_back(player.Frame(BS_ModifyHeadIcon, {{"HeadIcon", std::to_string(kIcon)}}));
    }
    const auto receivedOf = [this](int actionId) {
        const std::vector<ReceivedRequest> received = servers->Received();
        return std::ranges::count(received, actionId, &ReceivedRequest::actionId);
    };
    const auto changesIn = [&] { return receivedOf(BS_ModifyHeadIcon); };
    // Whose replies, syncs of a whole account of some 23 KB each, are more than the system's buffers hold: it is sent
    // one after another until one of them is still being written, and its next sync waits for that, unread, or for a
    // worker, as the servers stop.
    constexpr int kUnreadSyncs = 6;
    constexpr int kSyncsBeyondTheBuffers = 3;
    servers->PrepareAccount("not-reading", AccountPreset::Named("midgame"));
    TestClient account(servers->Url(), "not-reading");
    Stranger notReading(AddressOf(14, kHeld + kWaiting + 1), port, 4096);
    Bytes frames = account.Frame(BS_Login, {{"Pid", account.passport}, {"Pwd", account.password}});
    for (int sync = 0; sync < kUnreadSyncs; ++sync) {
        frames += account.Frame(BS_GameUserAllDataUpdate_Message, {{"JsonChangeInfo", "[]"}});
    }
    notReading.Send(frames);
    WaitUntil([&] { return receivedOf(BS_GameUserAllDataUpdate_Message) >= kSyncsBeyondTheBuffers; });

    for (int index = 0; index < kHeld; ++index) {
        servers->Inject({.kind = Fault::Kind::Delay, .actionId = BS_ModifyHeadIcon, .value = 600'000});
        players[index].Send(changes[index]);
    }
    WaitUntil([&] { return changesIn() == kHeld; });
    for (int index = kHeld; index < kHeld + kWaiting; ++index) {
        players[index].Send(changes[index]);
    }
    // With, perhaps, the next sync of the one that does not read.
    WaitUntil([this] { return servers->WaitingOnBranch() >= kWaiting; });
    Stranger halfRead(AddressOf(14, kHeld + kWaiting), port);
    halfRead.Send(changes.front().substr(0, changes.front().size() / 2));
    TestDisk::delay = 20ms;
    servers.reset();
    TestDisk::delay = std::chrono::microseconds(0);

    StartServers();
    for (int index = 0; index < kHeld + kWaiting; ++index) {
        EXPECT_EQ(servers->ReadAccount(devices[index]).icon == kIcon, index < kHeld) << devices[index];
    }
}

// Each round, silent sockets keep both servers full, strangers ask the master and a player syncs, until the servers
// stop under them. What a round leaves behind would add up over the rounds; the sanitizers see what leaks and races.
TEST_F(LifecycleTest, StartingAndStoppingBothServersUnderAFloodLeavesNothingBehind) {
    constexpr int kRounds = 100;
    constexpr int kStrangers = 4;
    constexpr int kSyncs = 3;
    limits.connections = 16;
    limits.masterConnections = 16;
    const int descriptors = OpenDescriptors();
    int served = 0;
    for (int round = 0; round < kRounds; ++round) {
        StartServers();
        client.emplace(servers->Url(), kDevice);
        client->LogIn();
        const int masterPort = MasterPort();
        std::optional<ReturningCrowd> silent(std::in_place, BranchPort(), 10, kStrangers, kStrangers);
        std::optional<ReturningCrowd> silentOnMaster(std::in_place, masterPort, 11, kStrangers, kStrangers);
        std::atomic<bool> isAsking = true;
        std::jthread asking([&] {
            for (int index = 0; isAsking; ++index) {
                try {
                    Stranger stranger(AddressOf(12, index % kStrangers), masterPort);
                    stranger.Send(LookUp(masterPort));
                    stranger.Receive(1s);
                } catch (const std::exception&) {
                    // The servers have stopped.
                }
            }
        });
        for (int sync = 0; sync < kSyncs; ++sync) {
            served += client->Sync().status == 0 ? 1 : 0;
        }
        std::jthread syncing([&] {
            try {
                while (client->Sync().status == 0) {
                }
            } catch (const std::exception&) {
                // Closed as the servers stop.
            }
        });
        servers.reset();
        syncing.join();
        isAsking = false;
        asking.join();
        silent.reset();
        silentOnMaster.reset();
        client.reset();
    }
    fmt::print("{} rounds: {} syncs served, {} descriptors open before and {} after\n", kRounds, served, descriptors,
               OpenDescriptors());
    EXPECT_EQ(served, kRounds * kSyncs);
    EXPECT_EQ(OpenDescriptors(), descriptors);
}

}  // namespace
}  // namespace marlune::server
