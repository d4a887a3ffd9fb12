// A crowd of strangers, each from a loopback address of its own, that open connections to the master, send nothing,
// and open another as soon as one is closed. A player from elsewhere must still register and log in at once.
#include <future>
#include <iostream>
#include <thread>

#include "server/ServerFixture.h"
#include "server/Stranger.h"

namespace marlune::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kAddresses = 250;
constexpr int kPerAddress = 4;
constexpr int kCrowdThreads = 4;
constexpr int kPlayers = 8;
constexpr auto kPlayersApart = 700ms;
constexpr auto kPromptly = 2s;
// How long the crowd, or a player, is waited for before the test gives up on it.
constexpr auto kPatience = 5s;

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

    static std::unique_ptr<Stranger> Connect(const std::string& from, int port) {
        try {
            return std::make_unique<Stranger>(from, port);
        } catch (const std::runtime_error&) {
            return nullptr;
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

using MasterFloodTest = ServerFixture;

TEST_F(MasterFloodTest, SilentConnectionsFromManyAddressesHoldUpNoRegistration) {
    StartServers();
    std::optional<SilentCrowd> crowd(std::in_place, MasterPort());
    const int openAtStart = crowd->Open();

    Clock::duration slowest{};
    int registered = 0;
    // One that the test gave up on is still waited for, but only once the servers have gone.
    std::future<Clock::duration> late;
    for (; registered < kPlayers; ++registered) {
        std::future<Clock::duration> player =
            std::async(std::launch::async, RegisterAndLogIn, servers->Url(), fmt::format("fresh-{}", registered));
        if (player.wait_for(kPatience) != std::future_status::ready) {
            slowest = kPatience;
            late = std::move(player);
            break;
        }
        slowest = std::max(slowest, player.get());
        std::this_thread::sleep_for(kPlayersApart);
    }
    std::cout << fmt::format(
        "{} silent connections from {} addresses, {} closed by the server and opened again; "
        "{} of {} players registered and logged in, the slowest in {:.3f} s\n",
        openAtStart, kAddresses, crowd->Reopened(), registered, kPlayers, Seconds(slowest));
    crowd.reset();
    servers.reset();
    EXPECT_EQ(registered, kPlayers) << "one waited for more than " << Seconds(kPatience) << " s";
    EXPECT_LT(slowest, kPromptly);
    EXPECT_EQ(openAtStart, kAddresses * kPerAddress) << "the whole crowd was there";
}

}  // namespace
}  // namespace marlune::server
