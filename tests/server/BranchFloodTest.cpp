// Attacks on the branch server from many addresses at once, with the default limits: what they cost the server, and
// how long the other players wait meanwhile. Each prints its figures.
#include <fmt/ranges.h>
#include <linux/sockios.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "server/HeapWatch.h"
#include "server/ServerFixture.h"
#include "server/Stranger.h"
#include "server/TestDisk.h"
#include "server/model/Content.h"
#include "server/requests/Call.h"
#include "server/transport/Gate.h"

namespace marlune::server {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr std::size_t kMegabyte = 1024 * 1024;

// A sanitized build serves a request some fifty times slower and keeps what was freed aside for a while, so there a
// flood is smaller, to stay within its time, and its figures are printed but neither times nor memory are checked.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif
constexpr int kFloodShare = kIsSanitized ? 8 : 1;

// Each group of 127.x.y.z is one attack's; the players come from 127.0.0.1.
std::string Address(int group, int index) {
    return AddressOf(group, index);
}

// What the process holds for its branch connections.
struct Holdings {
    std::size_t resident = 0;
    // What the system holds in the server's end of each connection, to send and to be read.
    std::size_t inSockets = 0;
    int descriptors = 0;
};

std::size_t ResidentBytes() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The server's end of a connection is a socket of this process whose own port is the branch's.
bool IsServersEnd(int descriptor, int port) {
    sockaddr_in own{};
    socklen_t size = sizeof(own);
    sockaddr_in peer{};
    socklen_t peerSize = sizeof(peer);
    return getsockname(descriptor, reinterpret_cast<sockaddr*>(&own), &size) == 0 && own.sin_family == AF_INET &&
           ntohs(own.sin_port) == port && getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0;
}

Holdings Measure(int port) {
    Holdings holdings{.resident = ResidentBytes()};
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename().string());
        if (IsServersEnd(descriptor, port)) {
            int unsent = 0;
            int unread = 0;
            ioctl(descriptor, SIOCOUTQ, &unsent);
            ioctl(descriptor, SIOCINQ, &unread);
            holdings.inSockets += unsent + unread;
            ++holdings.descriptors;
        }
    }
    return holdings;
}

Bytes Joined(const std::vector<Bytes>& frames) {
    Bytes joined;
    for (const Bytes& frame : frames) {
        joined += frame;
    }
    return joined;
}

double Megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / kMegabyte;
}

template <typename Value>
Value Percentile(std::vector<Value> values, double share) {
    std::ranges::sort(values);
    return values.at(std::min(values.size() - 1, static_cast<std::size_t>(share * values.size())));
}

// A logged-in account's requests as bytes: a login, then syncs.
struct AccountFrames {
    Bytes login;
    std::vector<Bytes> syncs;
};

// The number of the request that a reply answers, read from its head alone; a push has none.
int MsgIdOf(std::string_view payload) {
    constexpr std::size_t kAtMsgId = 2 * wire::kCountSize;
    return wire::Peek<int>(payload.substr(kAtMsgId));
}

// When a request was sent, and when its reply had come.
struct Span {
    Clock::time_point sent;
    Clock::time_point answered;

    Clock::duration Length() const { return answered - sent; }
};

// A player who times the server alone, and so decodes no more of a reply than its head. One whose exchange fails fails
// the test, saying why, and asks nothing more.
class TimedPlayer {
public:
    TimedPlayer(const AccountFrames& frames, int port)
        : m_Frames(frames), m_Stream(std::make_unique<TcpStream>("127.0.0.1", port, kPatience)) {
        Ask(m_Frames.login);
    }

    Span Sync() {
        const Clock::time_point sent = Clock::now();
        Ask(m_Frames.syncs.at(m_Next++ % m_Frames.syncs.size()));
        return {sent, Clock::now()};
    }

private:
    // Only a server that hangs keeps a player waiting this long. Players who share an address behind a flood's are
    // served that address's share of the realm's time, which in a sanitized build on a busy machine gives each of
    // them seconds between syncs.
    static constexpr auto kPatience = 2min;

    void Ask(const Bytes& frame) {
        if (m_HasFailed) {
            return;
        }
        try {
            if (!m_Stream->Write(frame, kPatience)) {
                throw std::runtime_error("it could not send its request");
            }
            const Clock::time_point deadline = Clock::now() + kPatience;
            for (;;) {
                const std::optional<Bytes> payload = m_Stream->ReadFrame(wire::kMaxMessageSize, deadline);
                if (!payload) {
                    throw std::runtime_error("the server closed its connection");
                }
                if (MsgIdOf(*payload) != 0) {
                    return;
                }
            }
        } catch (const std::exception& error) {
            m_HasFailed = true;
            ADD_FAILURE() << "A timed player was not answered: " << error.what();
        }
    }

    const AccountFrames m_Frames;
    std::unique_ptr<TcpStream> m_Stream;
    std::size_t m_Next = 0;
    bool m_HasFailed = false;
};

class BranchFloodTest : public ServerFixture {
protected:
    BranchFloodTest() { limits = {}; }

    // Starts the servers with a player, and finds the branch.
    int StartWithAPlayer() {
        Play("new");
        return BranchPort();
    }

    // The accounts are made beforehand, since the players all come from one address, which may register only a few.
    // Syncs, unless another request is given.
    AccountFrames FramesOf(const std::string& device, int syncs, const std::string& preset = "new",
                           const std::pair<int, ActionParam>& asked = {BS_GameUserAllDataUpdate_Message,
                                                                       {{"JsonChangeInfo", "[]"}}}) {
        servers->PrepareAccount(device, AccountPreset::Named(preset));
        TestClient account(servers->Url(), device);
        AccountFrames frames{account.Frame(BS_Login, {{"Pid", account.passport}, {"Pwd", account.password}})};
        for (int sync = 0; sync < syncs; ++sync) {
            frames.syncs.push_back(account.Frame(asked.first, asked.second));
        }
        return frames;
    }

    // A new player who logs in and syncs, and stays; retried for a while, and null when it is not in by then.
    std::unique_ptr<TestClient> GetIn(const std::string& device) {
        servers->PrepareAccount(device, AccountPreset::Named("new"));
        for (const Clock::time_point start = Clock::now(); Clock::now() - start < 10s;) {
            try {
                auto player = std::make_unique<TestClient>(servers->Url(), device);
                if (!player->LogIn().Text("UserID").empty() && player->Sync().status == 0) {
                    return player;
                }
            } catch (const std::exception&) {
                // Turned away: the connection was closed.
            }
        }
        return nullptr;
    }

    // A new player looks up the branch, logs in and syncs, retrying until it is in.
    Clock::duration TimeToGetIn(const std::string& device) {
        servers->PrepareAccount(device, AccountPreset::Named("new"));
        const Clock::time_point start = Clock::now();
        for (int attempt = 0; Clock::now() - start < 10s; ++attempt) {
            try {
                TestClient player(servers->Url(), device);
                if (!player.LogIn().Text("UserID").empty() && player.Sync().status == 0) {
                    return Clock::now() - start;
                }
            } catch (const std::exception&) {
                // Turned away: the connection was closed.
            }
        }
        return Clock::now() - start;
    }

    // The game's own way back after its connection has dropped: a request on a new one is told to log in, and then
    // it can. The old connection may still hold its place for a moment, and the game tries again. None when it is
    // not back within 10 s.
    std::optional<Clock::duration> TimeToComeBack(const std::string& device) {
        const Clock::time_point start = Clock::now();
        while (Clock::now() - start < 10s) {
            try {
                TestClient again(servers->Url(), device);
                if (again.Sync().status == wire::kStatusSessionLost && !again.LogIn().Text("UserID").empty() &&
                    again.Sync().status == 0) {
                    return Clock::now() - start;
                }
            } catch (const std::exception&) {
                std::this_thread::sleep_for(50ms);
            }
        }
        return std::nullopt;
    }
};

// Those who come before the strangers, in the same test, are what the players among them are held to: the middle of
// each, which a stall of a busy machine does not move, as many times as slow at most. Without the mends the strangers
// kept them out for seconds, or for good.
constexpr int kAlone = 4;
constexpr int kTimesAlone = 20;

TEST_F(BranchFloodTest, SilentSocketsFromManyAddressesKeepNoPlayerOut) {
    constexpr int kAddresses = 64;
    const int port = StartWithAPlayer();
    const int perAddress = limits.connectionsPerAddress;
    std::vector<Clock::duration> alone;
    for (int player = 0; player < kAlone; ++player) {
        alone.push_back(TimeToGetIn(fmt::format("before-{}", player)));
    }
    std::atomic<bool> isAttacking = true;
    std::atomic<int> reopened = 0;
    std::atomic<Clock::time_point> allOpenAt{};
    std::jthread attack([&] {
        std::vector<std::pair<std::string, std::unique_ptr<Stranger>>> silent;
        for (int index = 0; index < kAddresses * perAddress; ++index) {
            const std::string from = Address(2, index / perAddress);
            silent.emplace_back(from, std::make_unique<Stranger>(from, port));
        }
        allOpenAt = Clock::now();
        while (isAttacking) {
            for (auto& [from, stranger] : silent) {
                if (stranger->IsCutOffWithin(0ms)) {
                    stranger = std::make_unique<Stranger>(from, port);
                    ++reopened;
                }
            }
            std::this_thread::sleep_for(5ms);
        }
    });

    // Past the time to log in, so that every silent socket is closed and reopened at least once.
    std::vector<Clock::duration> waits;
    const Clock::time_point start = Clock::now();
    while (allOpenAt.load() == Clock::time_point() || Clock::now() - allOpenAt.load() < limits.loginTime + 2s) {
        waits.push_back(TimeToGetIn(fmt::format("fresh-{}", waits.size())));
        std::this_thread::sleep_for(100ms);
        ASSERT_LT(Clock::now() - start, 45s);
    }
    isAttacking = false;
    attack.join();

    const Clock::duration slowest = *std::ranges::max_element(waits);
    fmt::print(
        "{} silent sockets from {} addresses, reopened {} times: {} players got in, at worst in {:.3f} s, "
        "half within {:.3f} s, and before the sockets half within {:.3f} s\n",
        kAddresses * perAddress, kAddresses, reopened.load(), waits.size(), Seconds(slowest).count(),
        Seconds(Median(waits)).count(), Seconds(Median(alone)).count());
    EXPECT_LT(Median(waits), kTimesAlone * Median(alone));
    EXPECT_GE(reopened, kAddresses * perAddress) << "each was closed, and came back";
}

// Eight silent sockets for each place, from as many addresses as that takes, 16 each, as 2,048 addresses would be
// against the default of 4,096 places. Meanwhile players behind one router come in one after another and stay, as
// many as one address may have; then one of them loses its connection and comes back as the game does.
TEST_F(BranchFloodTest, SilentSocketsFromMoreAddressesThanThereArePlacesKeepNoPlayerOutAndTakeNoPlayersPlace) {
    constexpr int kStrangersForEachPlace = 8;
    constexpr auto kCrowdIn = 1s;
    limits.connections = 512 / kFloodShare;
    const int perAddress = limits.connectionsPerAddress;
    const int addresses = kStrangersForEachPlace * limits.connections / perAddress;
    const int port = StartWithAPlayer();
    // The same before the crowd is there, the way back a few times, and then they go.
    constexpr int kTimesBack = 3;
    std::vector<Clock::duration> alone;
    std::vector<Clock::duration> backAlone;
    {
        std::vector<std::unique_ptr<TestClient>> before;
        for (int player = 1; player < perAddress; ++player) {
            const Clock::time_point start = Clock::now();
            before.push_back(GetIn(fmt::format("before-{}", player)));
            ASSERT_TRUE(before.back());
            alone.push_back(Clock::now() - start);
        }
        before.erase(before.begin());
        for (int time = 0; time < kTimesBack; ++time) {
            const std::optional<Clock::duration> back = TimeToComeBack("before-1");
            ASSERT_TRUE(back);
            backAlone.push_back(*back);
        }
    }
    std::optional<ReturningCrowd> crowd(std::in_place, port, 6, addresses, perAddress);
    std::this_thread::sleep_for(kCrowdIn);
    const int reopenedAtStart = crowd->Reopened();

    // The fixture's player is the first of those behind the router. Far less than the time that they may stay silent
    // is enough for all of them.
    constexpr auto kPlayersWithin = 20s;
    std::vector<std::unique_ptr<TestClient>> players;
    std::vector<Clock::duration> waits;
    const Clock::time_point playersStart = Clock::now();
    for (int player = 1; player < perAddress && Clock::now() - playersStart < kPlayersWithin; ++player) {
        const Clock::time_point start = Clock::now();
        std::unique_ptr<TestClient> newcomer = GetIn(fmt::format("behind-the-router-{}", player));
        waits.push_back(Clock::now() - start);
        if (!newcomer) {
            break;
        }
        players.push_back(std::move(newcomer));
        std::this_thread::sleep_for(100ms);
    }
    const std::size_t joined = players.size();
    const auto served = std::ranges::count_if(players, [](const auto& player) { return IsServed(*player); });
    const bool isClientServed = IsServed(*client);

    if (!players.empty()) {
        players.erase(players.begin());
    }
    std::vector<Clock::duration> backs;
    for (int time = 0; time < kTimesBack; ++time) {
        if (const std::optional<Clock::duration> back = TimeToComeBack("behind-the-router-1")) {
            backs.push_back(*back);
        }
    }
    const int reopened = crowd->Reopened();
    crowd.reset();

    const Clock::duration slowest = *std::ranges::max_element(waits);
    fmt::print(
        "{} silent sockets from {} addresses against {} places, {} of them closed by the server and opened again, "
        "{} while the players came: {} players behind one address are in, the newcomers at worst in {:.3f} s, half "
        "within "
        "{:.3f} s, {} of them still served; one came back after its connection dropped {} times, in {:.3f} s "
        "typically; before the crowd half were in within {:.3f} s, and back in {:.3f} s typically\n",
        addresses * perAddress, addresses, limits.connections, reopened, reopened - reopenedAtStart, joined + 1,
        Seconds(slowest).count(), Seconds(Median(waits)).count(), served + (isClientServed ? 1 : 0), backs.size(),
        Seconds(Median(backs)).count(), Seconds(Median(alone)).count(), Seconds(Median(backAlone)).count());
    EXPECT_EQ(joined, perAddress - 1) << "none was kept out for 10 s, and all were in within the time";
    EXPECT_EQ(served, joined) << "no stranger took the place of a player who had logged in";
    EXPECT_TRUE(isClientServed);
    EXPECT_EQ(backs.size(), std::size_t{kTimesBack}) << "it came back each time within 10 s";
    EXPECT_GT(reopened, addresses * perAddress - limits.connections) << "the crowd was turned away and came back";
    if (!kIsSanitized) {
        EXPECT_LT(Median(waits), kTimesAlone * Median(alone));
        EXPECT_LT(Median(backs), kTimesAlone * Median(backAlone));
    }
}

TEST_F(BranchFloodTest, PlayersWhoDoNotReadHoldLittleAndGiveItAllBackAtOnce) {
    constexpr int kFlooders = 128 / kFloodShare;
    constexpr int kSyncs = 200;
    constexpr int kReceiveBuffer = 4096;
    // No connection, the player's included, is let go for its slowness or its silence while they are counted,
    // however long a busy machine takes to make the accounts and fill the connections up.
    limits.sendTime = 60s;
    limits.silence = 120s;
    const int port = StartWithAPlayer();
    std::vector<Bytes> floods;
    for (int flooder = 0; flooder < kFlooders; ++flooder) {
        const std::string device = fmt::format("flooder-{}", flooder);
        const AccountFrames frames = FramesOf(device, kSyncs, "level61");
        floods.push_back(frames.login + Joined(frames.syncs));
    }
    malloc_trim(0);
    // The connections that worked out the flooders' frames may still be closing; only the player's is left to count.
    Holdings before = Measure(port);
    for (const Clock::time_point start = Clock::now(); before.descriptors > 1 && Clock::now() - start < 5s;) {
        std::this_thread::sleep_for(50ms);
        before = Measure(port);
    }

    Holdings during;
    {
        std::vector<std::unique_ptr<Stranger>> flooders;
        for (int flooder = 0; flooder < kFlooders; ++flooder) {
            flooders.push_back(std::make_unique<Stranger>(Address(3, flooder), port, kReceiveBuffer));
            flooders.back()->Send(floods[flooder]);
        }
        // Until the server has stopped answering them.
        Holdings last;
        const Clock::time_point start = Clock::now();
        do {
            last = std::exchange(during, Measure(port));
            std::this_thread::sleep_for(300ms);
        } while ((during.inSockets != last.inSockets || during.resident > last.resident + kMegabyte) &&
                 Clock::now() - start < 20s);
    }
    const Clock::time_point ended = Clock::now();
    Holdings after = Measure(port);
    while (Clock::now() - ended < 10s && after.descriptors > before.descriptors) {
        std::this_thread::sleep_for(100ms);
        after = Measure(port);
    }
    const Clock::duration descriptorsBackIn = Clock::now() - ended;
    const std::size_t untrimmed = after.resident;
    malloc_trim(0);
    after = Measure(port);

    const std::size_t rise = std::max(during.resident, before.resident) - before.resident + during.inSockets;
    fmt::print(
        "{} players who do not read: the server rose by {:.1f} MB, {:.1f} MB of it in its sockets; "
        "{} connections closed within {:.3f} s of their end; {:.1f} MB above the start after it, "
        "{:.1f} MB before the allocator gave back what was freed\n",
        kFlooders, Megabytes(rise), Megabytes(during.inSockets), during.descriptors - before.descriptors,
        Seconds(descriptorsBackIn).count(), Megabytes(after.resident) - Megabytes(before.resident),
        Megabytes(untrimmed) - Megabytes(before.resident));
    EXPECT_EQ(during.descriptors - before.descriptors, kFlooders) << "all of them were in";
    EXPECT_GT(during.inSockets, kFlooders * 16 * 1024) << "and were answered";
    EXPECT_LT(during.inSockets, kFlooders * limits.unreadBytes) << "the system holds less than a connection may";
    EXPECT_EQ(after.descriptors, before.descriptors);
    if (!kIsSanitized) {
        EXPECT_LT(rise, 200 * kMegabyte);
        EXPECT_LT(rise, kFlooders * limits.unreadBytes + 16 * kMegabyte) << "each within its limit, and a little more";
        EXPECT_LT(after.resident, before.resident + 32 * kMegabyte);
    }
}

// Strangers who have logged in and then send syncs as fast as their sockets take them, reading what comes or not,
// sixteen to an address: the realm's time is shared between addresses, so that a flood from as many addresses as it
// has connections would rightly slow players who share one address, as these do.
class Flood {
public:
    Flood(const std::vector<AccountFrames>& frames, int port, bool reads) : m_Reads(reads) {
        for (std::size_t flooder = 0; flooder < frames.size(); ++flooder) {
            m_Strangers.push_back(std::make_unique<Stranger>(Address(4, static_cast<int>(flooder) / 16), port));
            m_Strangers.back()->Send(frames[flooder].login);
            m_Syncs.push_back(Joined(frames[flooder].syncs));
            m_Sent.push_back(0);
        }
        m_Thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    std::size_t Received() const { return m_Received; }

private:
    void Run(std::stop_token stop) {
        std::vector<pollfd> waiting;
        for (const auto& stranger : m_Strangers) {
            waiting.push_back({.fd = stranger->Descriptor(), .events = short(POLLOUT | (m_Reads ? POLLIN : 0))});
        }
        std::vector<char> bytes(65536);
        while (!stop.stop_requested()) {
            poll(waiting.data(), waiting.size(), 50);
            for (std::size_t flooder = 0; flooder < waiting.size(); ++flooder) {
                const int socket = waiting[flooder].fd;
                if (waiting[flooder].revents & POLLIN) {
                    m_Received += std::max<ssize_t>(0, recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT));
                }
                if (waiting[flooder].revents & POLLOUT) {
                    SendMore(flooder);
                }
            }
        }
    }

    // Round and round the same syncs.
    void SendMore(std::size_t flooder) {
        const Bytes& syncs = m_Syncs[flooder];
        const ssize_t sent = send(m_Strangers[flooder]->Descriptor(), syncs.data() + m_Sent[flooder],
                                  syncs.size() - m_Sent[flooder], MSG_DONTWAIT | MSG_NOSIGNAL);
        m_Sent[flooder] = (m_Sent[flooder] + std::max<ssize_t>(0, sent)) % syncs.size();
    }

    const bool m_Reads;
    std::vector<Bytes> m_Syncs;
    std::vector<std::unique_ptr<Stranger>> m_Strangers;
    std::vector<std::size_t> m_Sent;
    std::atomic<std::size_t> m_Received = 0;
    std::jthread m_Thread;
};

// Each player syncs every so often, by default every second, more than a game does, for that long; answers when each
// sync was sent and answered.
std::vector<Span> TimeEverySecond(const std::vector<std::unique_ptr<TimedPlayer>>& players, Clock::duration measured,
                                  Clock::duration every = 1s) {
    std::mutex lock;
    std::vector<Span> spans;
    std::vector<std::jthread> playing;
    const Clock::time_point start = Clock::now();
    for (std::size_t player = 0; player < players.size(); ++player) {
        playing.emplace_back([&, player] {
            std::this_thread::sleep_for(every * player / players.size());
            for (Clock::time_point next = Clock::now(); next - start < measured; next += every) {
                std::this_thread::sleep_until(next);
                const Span span = players[player]->Sync();
                const std::lock_guard guard(lock);
                spans.push_back(span);
            }
        });
    }
    playing.clear();
    return spans;
}

// The same, answering how long each sync took.
std::vector<Clock::duration> SyncEverySecond(const std::vector<std::unique_ptr<TimedPlayer>>& players,
                                             Clock::duration measured, Clock::duration every = 1s) {
    std::vector<Clock::duration> waits;
    for (const Span& span : TimeEverySecond(players, measured, every)) {
        waits.push_back(span.Length());
    }
    return waits;
}

// A request of a stranger's, however costly or slow to store, holds the realm for no longer than so many syncs.
constexpr double kSyncsARequestMayHold = 64;

// The players' syncs on the server without the flood, closer together, measured in the same test.
std::vector<Clock::duration> SyncAlone(const std::vector<std::unique_ptr<TimedPlayer>>& players) {
    return SyncEverySecond(players, 2s, 100ms);
}

// With a flood, a player may wait for the request in hand, but not for a round of the flood's: at most as long as so
// many of his syncs alone. A round would hold up every sync, and so the middle one, which unlike the slowest few no
// stall of a busy machine moves.
void ExpectWaitsForAtMost(const std::vector<Clock::duration>& waits, const std::vector<Clock::duration>& alone,
                          double syncs) {
    if (!kIsSanitized) {
        EXPECT_LT(Percentile(waits, 0.5), Percentile(alone, 0.5) * (1 + syncs))
            << "the players wait for no round of the flood";
    }
}

// What the players alone took, beside what they took with the flood.
std::string Beside(const std::vector<Clock::duration>& alone) {
    return fmt::format("{:.1f} and {:.1f} ms alone", Seconds(Percentile(alone, 0.5)).count() * 1000,
                       Seconds(Percentile(alone, 0.99)).count() * 1000);
}

struct FloodCase {
    int flooders;
    bool reads;
};

class BranchFloodLatencyTest : public BranchFloodTest, public testing::WithParamInterface<FloodCase> {};

// Players who each sync every second, more than a game does, are measured once the flood is under way: a flood
// that has only just begun is served a round first. They are measured alone first, closer together: a round of the
// flood's syncs, each taking its turn, as long as one of theirs, is what they would wait behind if the realm's time
// went to connections.
TEST_P(BranchFloodLatencyTest, AFloodOfSyncsHoldsUpNoOtherPlayer) {
    constexpr int kPlayers = 15;
    constexpr int kSyncsEach = 16;
    constexpr auto kFloodUnderWay = 1s;
    constexpr auto kMeasured = kIsSanitized ? 6s : 12s;
    // What each flooder who reads must at least have been answered, to show that the flood went on all along. A
    // sanitized build on a busy machine serves it a few times slower.
    constexpr int kAnsweredEach = (kIsSanitized ? 25 : 100) * 1024;
    const int port = StartWithAPlayer();
    client.reset();
    std::vector<AccountFrames> frames;
    const int flooders = GetParam().flooders / kFloodShare;
    for (int flooder = 0; flooder < flooders; ++flooder) {
        frames.push_back(FramesOf(fmt::format("flooder-{}", flooder), kSyncsEach));
    }
    std::vector<std::unique_ptr<TimedPlayer>> players;
    for (int player = 0; player < kPlayers; ++player) {
        players.push_back(std::make_unique<TimedPlayer>(FramesOf(fmt::format("player-{}", player), kSyncsEach), port));
    }

    const std::vector<Clock::duration> alone = SyncAlone(players);

    const Flood flood(frames, port, GetParam().reads);
    std::this_thread::sleep_for(kFloodUnderWay);
    const std::vector<Clock::duration> waits = SyncEverySecond(players, kMeasured);
    fmt::print(
        "{} flooders who {}: {} syncs of other players took {:.1f} ms at the median, {:.1f} ms at the 99th "
        "percentile ({}), {:.1f} ms at worst; the flood was sent {:.1f} MB\n",
        flooders, GetParam().reads ? "read" : "do not read", waits.size(),
        Seconds(Percentile(waits, 0.5)).count() * 1000, Seconds(Percentile(waits, 0.99)).count() * 1000, Beside(alone),
        Seconds(*std::ranges::max_element(waits)).count() * 1000, Megabytes(flood.Received()));
    // A round of the flood's syncs, each as long as one of theirs, is what they would wait behind in turn.
    const double roundShare = flooders / 4.0;
    ExpectWaitsForAtMost(waits, alone, roundShare);
    // Flooders who do not read stop themselves once their sockets are full, so that a round of theirs would hold up
    // only the few syncs that came meanwhile, and leave the middle one alone: so those that waited that long are
    // counted too. A busy machine's stalls may hold up a few, one in fifty at most: a round held up some in twenty.
    const auto stalls = std::max<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(waits.size()) / 50);
    const Clock::duration roundAlone =
        std::chrono::duration_cast<Clock::duration>(Percentile(alone, 0.5) * (1 + roundShare));
    const std::ptrdiff_t heldUp = std::ranges::count_if(waits, [&](Clock::duration wait) { return wait > roundAlone; });
    fmt::print("{} of them waited longer than a round of the flood would, {:.1f} ms\n", heldUp,
               Seconds(roundAlone).count() * 1000);
    if (!kIsSanitized) {
        EXPECT_LE(heldUp, stalls) << "the players wait for no round of the flood, however short it lasts";
    }
    if (GetParam().reads) {
        EXPECT_GT(flood.Received(), flooders * kAnsweredEach) << "the flood was answered all along";
    }
}

INSTANTIATE_TEST_SUITE_P(Floods, BranchFloodLatencyTest,
                         testing::Values(FloodCase{.flooders = 240, .reads = true},
                                         FloodCase{.flooders = 128, .reads = false}));

// A few strangers who ask, as fast as their pace lets them, what looks among all the players of a realm that has run
// for long: searches and the ranking of everyone. Recommendations, which cost as little, are left out: each one stores
// the player's dice, so that a flood of them would time the disk, which other tests may be busy with.
TEST_F(BranchFloodTest, RequestsThatLookAmongManyAccountsHoldUpNoOtherPlayer) {
    constexpr int kFlooders = std::max(1, 4 / kFloodShare);
    constexpr int kAccounts = kIsSanitized ? 20'000 : 100'000;
    constexpr int kPlayers = 15;
    constexpr int kSyncsEach = 16;
    constexpr auto kMeasured = kIsSanitized ? 6s : 12s;
    StoreAccounts(folder.Path(), kAccounts);
    const int port = StartWithAPlayer();
    client.reset();
    const std::pair<int, ActionParam> asked[] = {
        {BS_Search_Friend_Message, {{"FindCondition", "player-1"}}},
        {BS_Search_Friend_Message, {{"FindCondition", "nobody"}}},
        {BS_ReceiveRankingList_Global, {}},
    };
    std::vector<AccountFrames> frames;
    for (int flooder = 0; flooder < kFlooders; ++flooder) {
        AccountFrames& each = frames.emplace_back(FramesOf(fmt::format("asker-{}", flooder), 0));
        TestClient writer(servers->Url(), fmt::format("asker-{}", flooder));
        for (int round = 0; round < 4; ++round) {
            for (const auto& [id, values] : asked) {
                each.syncs.push_back(writer.Frame(id, values));
            }
        }
    }
    std::vector<std::unique_ptr<TimedPlayer>> players;
    for (int player = 0; player < kPlayers; ++player) {
        players.push_back(std::make_unique<TimedPlayer>(FramesOf(fmt::format("player-{}", player), kSyncsEach), port));
    }

    const std::vector<Clock::duration> alone = SyncAlone(players);
    const Flood flood(frames, port, true);
    std::this_thread::sleep_for(1s);
    const std::vector<Clock::duration> waits = SyncEverySecond(players, kMeasured);
    fmt::print(
        "{} strangers asking for searches and the ranking among {} accounts: {} syncs of other "
        "players took {:.1f} ms at the median, {:.1f} ms at the 99th percentile ({}), {:.1f} ms at worst; the "
        "strangers were sent {:.1f} MB\n",
        kFlooders, kAccounts, waits.size(), Seconds(Percentile(waits, 0.5)).count() * 1000,
        Seconds(Percentile(waits, 0.99)).count() * 1000, Beside(alone),
        Seconds(*std::ranges::max_element(waits)).count() * 1000, Megabytes(flood.Received()));
    ExpectWaitsForAtMost(waits, alone, kSyncsARequestMayHold);
    EXPECT_GT(flood.Received(), kFlooders * 100 * 1024) << "the strangers were answered all along";
}

struct DiskCase {
    const char* name;
    std::chrono::microseconds delay;
};

class BranchFloodOnDiskTest : public BranchFloodTest, public testing::WithParamInterface<DiskCase> {
protected:
    // Changes of icon, back and forth, each stored; with a recommendation after each, which stores the dice, if asked.
    AccountFrames IconChanges(const std::string& device, const std::string& preset, bool recommends) {
        AccountFrames frames = FramesOf(device, 0, preset);
        TestClient writer(servers->Url(), device);
        for (int round = 0; round < 8; ++round) {
            frames.syncs.push_back(writer.Frame(BS_ModifyHeadIcon, {{"HeadIcon", std::to_string(2 + round % 2)}}));
            if (recommends) {
                frames.syncs.push_back(writer.Frame(BS_Update_Recommend_Friend_Message, ActionParam{}));
            }
        }
        return frames;
    }
};

// A few strangers who send, as fast as their pace lets them, cheap requests that each store something: a change of
// icon, back and forth, and a recommendation, which stores the player's dice. Each is on the disk before it is
// answered, but the other players, whose syncs store nothing, must not wait for the strangers' writes, on this disk
// or on one that others keep busy, where each write takes a while.
TEST_P(BranchFloodOnDiskTest, AFloodOfRequestsThatStoreHoldsUpNoOtherPlayer) {
    constexpr int kFlooders = std::max(1, 4 / kFloodShare);
    constexpr int kPlayers = 15;
    constexpr int kSyncsEach = 16;
    constexpr auto kMeasured = kIsSanitized ? 6s : 12s;
    const int port = StartWithAPlayer();
    client.reset();
    std::vector<AccountFrames> frames;
    for (int flooder = 0; flooder < kFlooders; ++flooder) {
        frames.push_back(IconChanges(fmt::format("writer-{}", flooder), "new", true));
    }
    std::vector<std::unique_ptr<TimedPlayer>> players;
    for (int player = 0; player < kPlayers; ++player) {
        players.push_back(std::make_unique<TimedPlayer>(FramesOf(fmt::format("player-{}", player), kSyncsEach), port));
    }

    const TestDisk disk;
    TestDisk::delay = GetParam().delay;
    const std::vector<Clock::duration> alone = SyncAlone(players);
    const Flood flood(frames, port, true);
    std::this_thread::sleep_for(1s);
    const std::vector<Clock::duration> waits = SyncEverySecond(players, kMeasured);
    const std::size_t received = flood.Received();
    fmt::print(
        "{} strangers changing their icons and asking for recommendations on {}: {} syncs of other players took "
        "{:.1f} ms at the median, {:.1f} ms at the 99th percentile ({}), {:.1f} ms at worst; the strangers were sent "
        "{:.1f} MB\n",
        kFlooders, GetParam().name, waits.size(), Seconds(Percentile(waits, 0.5)).count() * 1000,
        Seconds(Percentile(waits, 0.99)).count() * 1000, Beside(alone),
        Seconds(*std::ranges::max_element(waits)).count() * 1000, Megabytes(received));
    // Each of these requests costs the realm about as much as a sync. On the busy disk a write takes longer than a few
    // syncs, so that players who waited for the strangers' writes would wait longer than that at the middle too; on
    // this one a write may take no longer than a sync, which a busy machine's stalls drown.
    constexpr double kSyncsAStoringRequestMayHold = 3;
    ExpectWaitsForAtMost(waits, alone, GetParam().delay > 0us ? kSyncsAStoringRequestMayHold : kSyncsARequestMayHold);
    // A sanitized build serves them far slower, the thread sanitizer's most of all, since each reply waits for the
    // disk too.
    EXPECT_GT(received, kFlooders * (kIsSanitized ? 4 : 100) * 1024) << "the strangers were answered all along";
}

// How many of the disk's commits came after a request was sent and before a moment.
long CommitsBetween(const std::vector<TestDisk::Clock::time_point>& commits, Clock::time_point sent,
                    Clock::time_point until) {
    return std::max(0L,
                    std::distance(std::ranges::upper_bound(commits, sent), std::ranges::lower_bound(commits, until)));
}

// The longest that the disk went without a commit between two moments.
Clock::duration LongestGap(const std::vector<TestDisk::Clock::time_point>& commits, Clock::time_point from,
                           Clock::time_point until) {
    Clock::duration longest{};
    Clock::time_point previous = from;
    for (auto commit = std::ranges::upper_bound(commits, from); commit != commits.end() && *commit < until; ++commit) {
        longest = std::max(longest, *commit - previous);
        previous = *commit;
    }
    return std::max(longest, until - previous);
}

// The strangers who store a lot lead the ranking, so that the other players' rankings show them, and so each ranking
// waits for what the strangers have on its way to the disk: the batch that is being written, and at most the next
// one, which holds whatever was queued meanwhile. How long a batch takes is the disk's affair: a few milliseconds on
// this disk, some hundred on the busy one, and some hundreds at worst while other programs keep this disk busy too.
// So a ranking is held to batches, as the disk committed them in the same run: beyond its own time, two commits come
// while it waits, or three if one went in while it waited for its turn. That time is its time alone, a few times over
// for the flood's requests served beside it. There are enough strangers that a ranking which waited for each of their
// commits in turn, and not for a batch of them, would see several more.
TEST_P(BranchFloodOnDiskTest, AFloodOfRequestsThatStoreHoldsUpARankingThatShowsTheFloodersForABatchOrTwo) {
    constexpr int kFlooders = std::max(1, 8 / kFloodShare);
    constexpr int kPlayers = 15;
    constexpr int kRankingsEach = 4;
    constexpr auto kMeasured = kIsSanitized ? 6s : 12s;
    // The one being written and the next, and one that went in while the ranking waited for its turn among the
    // flood's requests, which its time alone does not show.
    constexpr long kBatchesWaitedFor = 3;
    // What the flood's requests served beside a ranking may add to its time alone. A sanitized build's ranking alone
    // takes a good part of the time of a batch, which is slow there too, so that there the bound is loose.
    constexpr int kOwnTimes = 8;
    const int port = StartWithAPlayer();
    client.reset();
    std::vector<AccountFrames> frames;
    std::set<std::string> names;
    for (int flooder = 0; flooder < kFlooders; ++flooder) {
        const std::string device = fmt::format("leader-{}", flooder);
        frames.push_back(IconChanges(device, "level61", false));
        names.insert(servers->ReadAccount(device).name);
    }
    const std::pair<int, ActionParam> ranking{BS_ReceiveRankingList_Global, {}};
    {
        servers->PrepareAccount("looker", AccountPreset::Named("new"));
        TestClient looker(servers->Url(), "looker");
        looker.LogIn();
        const Answer answer = looker.Ask(ranking.first, ranking.second);
        ASSERT_EQ(std::ranges::count_if(
                      answer.List(),
                      [&](const ActionResult& row) { return names.contains(row.Get<std::string>("NickName")); }),
                  kFlooders)
            << "the ranking shows the strangers";
    }
    std::vector<std::unique_ptr<TimedPlayer>> players;
    for (int player = 0; player < kPlayers; ++player) {
        const std::string device = fmt::format("player-{}", player);
        players.push_back(std::make_unique<TimedPlayer>(FramesOf(device, kRankingsEach, "new", ranking), port));
    }

    const TestDisk disk;
    TestDisk::delay = GetParam().delay;
    const std::vector<Clock::duration> alone = SyncAlone(players);
    const Flood flood(frames, port, true);
    std::this_thread::sleep_for(1s);
    const std::vector<Span> rankings = TimeEverySecond(players, kMeasured);
    const std::vector<TestDisk::Clock::time_point> commits = disk.Commits();
    const Clock::duration own = Percentile(alone, 0.99) * kOwnTimes;
    std::vector<Clock::duration> waits;
    std::vector<long> batches;
    for (const Span& span : rankings) {
        waits.push_back(span.Length());
        batches.push_back(CommitsBetween(commits, span.sent, span.answered - own));
    }
    const Clock::time_point first = std::ranges::min(rankings, {}, &Span::sent).sent;
    const Clock::time_point last = std::ranges::max(rankings, {}, &Span::answered).answered;
    const long committed = CommitsBetween(commits, first, last);
    fmt::print(
        "{} strangers who lead the ranking changing their icons on {}: {} rankings of other players took {:.1f} ms at "
        "the median, {:.1f} ms at the 99th percentile ({}), {:.1f} ms at worst; beyond {:.1f} ms of their own, they "
        "waited for {} batches at the median and {} at the 99th percentile, {} at worst, of {} that the disk "
        "committed meanwhile, one every {:.1f} ms; the strangers were sent {:.1f} MB\n",
        kFlooders, GetParam().name, waits.size(), Seconds(Percentile(waits, 0.5)).count() * 1000,
        Seconds(Percentile(waits, 0.99)).count() * 1000, Beside(alone),
        Seconds(*std::ranges::max_element(waits)).count() * 1000, Seconds(own).count() * 1000, Percentile(batches, 0.5),
        Percentile(batches, 0.99), *std::ranges::max_element(batches), committed,
        Seconds(last - first).count() * 1000 / static_cast<double>(std::max(1L, committed)),
        Megabytes(flood.Received()));
    // Where the disk commits faster than a ranking's own time varies, a count of commits cannot tell the batches a
    // ranking waited for from its own delays, and the ranking is held to the time of its batches alone.
    if (last - first > own * std::max(1L, committed)) {
        EXPECT_LE(Percentile(batches, 0.99), kBatchesWaitedFor)
            << "a ranking waits for the batch on its way to the disk and the next, not for every commit before it";
    }
    EXPECT_LE(Percentile(waits, 0.99), own + LongestGap(commits, first, last) * kBatchesWaitedFor)
        << "a ranking waits for no more than its batches take, at their slowest";
    EXPECT_GE(committed, kMeasured / 1s) << "the disk committed the strangers' changes all along";
    EXPECT_GT(flood.Received(), kFlooders * 1024) << "the strangers were answered all along";
}

INSTANTIATE_TEST_SUITE_P(Disks, BranchFloodOnDiskTest,
                         testing::Values(DiskCase{"this disk", {}}, DiskCase{"a busy disk, 2 ms a write", 2ms}),
                         [](const auto& info) { return info.index == 0 ? "ThisDisk" : "ABusyDisk"; });

// A list of JSON records, as many as a frame of that request may hold, or `count` of them.
std::string RecordsUpTo(TestClient& sender, int id, const char* key, const std::function<std::string(int)>& record,
                        std::size_t count = std::numeric_limits<std::size_t>::max()) {
    std::vector<std::string> records;
    // Whatever a frame adds to the text, the text takes no less room than it has.
    for (std::size_t length = 0; records.size() < count && length <= kLargestRequest;) {
        records.push_back(record(static_cast<int>(records.size())));
        length += records.back().size() + 1;
    }
    const auto list = [&](std::size_t size) {
        return fmt::format("[{}]",
                           fmt::join(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(size), ","));
    };
    std::size_t fits = 0;
    for (std::size_t beyond = records.size() + 1; beyond - fits > 1;) {
        const std::size_t middle = (fits + beyond) / 2;
        (sender.Frame(id, {{key, list(middle)}}).size() <= kLargestRequest ? fits : beyond) = middle;
    }
    return list(fits);
}

// The stamps of the level61 account's records, as the game sends them in a sync: a category's own stamp, with the id
// 0, and one for each of its records. Ids from `firstId` stand for those of the records.
std::vector<std::string> StampsOf(const Answer& sync, int firstId) {
    const std::pair<int, const char*> categories[] = {
        {1, "Children_1"}, {2, "Children_2"}, {3, "Children_3"}, {4, "Children_4"}, {5, "Children_5"},
        {6, "Children_6"}, {7, "Children_7"}, {8, "Children_8"}, {9, "Children_9"}, {10, "Children_11"}};
    std::vector<std::string> stamps;
    const auto stamp = [&](int type, int id, const std::string& text) {
        stamps.push_back(fmt::format(R"({{"JsonType":{},"JsonTypeId":{},"JsonMillisecond":"{}"}})", type, id, text));
    };
    for (const auto& [type, list] : categories) {
        stamp(type, 0, "20261229203417123");
        for (const ActionResult& record : sync.List(list)) {
            for (const auto& [key, value] : record.ToArray()) {
                if (key.ends_with("Millisecond")) {
                    stamp(type, firstId++, value.ToString());
                }
            }
        }
    }
    return stamps;
}

// How long a stranger's frames were answered in, sent one after another, and how long another player's requests took
// meanwhile, within his pace.
struct Flooding {
    std::vector<Clock::duration> answers;
    std::vector<Clock::duration> waits;

    // Typical times, so that a moment when the machine is busy with something else does not decide.
    Clock::duration Answer() const { return Percentile(answers, 0.5); }
    Clock::duration Wait() const { return Percentile(waits, 0.5); }
};

// Until both have made a number of requests, whatever the machine's speed.
Flooding Flood(TestClient& stranger, TestClient& player, const Bytes& frame) {
    // Fewer in a sanitized build, where each takes a good part of a second.
    constexpr std::size_t kRounds = kIsSanitized ? 8 : 20;
    constexpr std::size_t kPlayerRequests = 8;
    Flooding flooding;
    std::atomic<bool> isDone = false;
    std::atomic<std::size_t> asked = 0;
    std::thread playing([&] {
        while (!isDone) {
            const Clock::time_point start = Clock::now();
            player.Ask(BS_NormalGameRecord, {{"EventId", "x"}});
            flooding.waits.push_back(Clock::now() - start);
            ++asked;
            std::this_thread::sleep_for(10ms);
        }
    });
    while (flooding.answers.size() < kRounds || asked < kPlayerRequests) {
        const Clock::time_point start = Clock::now();
        stranger.Write(frame);
        while (stranger.Read(5s).value().msgId == 0) {
        }
        flooding.answers.push_back(Clock::now() - start);
    }
    isDone = true;
    playing.join();
    return flooding;
}

// A list of JSON records no longer than its bound, in a frame as long as another: spaces between its records, which
// the parser passes over, make up the rest.
Bytes PaddedFrame(TestClient& sender, int id, const char* key, std::string records, std::size_t size) {
    const std::size_t unpadded = sender.Frame(id, {{key, records}}).size();
    const std::size_t perSpace = sender.Frame(id, {{key, records.insert(1, " ")}}).size() - unpadded;
    records.insert(1, (size - unpadded) / perSpace - 1, ' ');
    return sender.Frame(id, {{key, records}});
}

// A stranger's lists of JSON records, as long as a frame lets them be, each answered under the realm's lock, while a
// player asks within his pace. The stranger's request takes little longer than the longest list that the game sends,
// in a frame as long: it is read no further than its bound, before the realm is held, and matched with the account
// through hash tables. Nor does the other player wait as long as that. Read on beyond its bound, or matched by a scan,
// the stranger's list would take many times as long, and with the realm held, the other player would wait for it.
TEST_F(BranchFloodTest, TheLongestListsOfRecordsHoldTheRealmBriefly) {
    constexpr int kLonger = 4;
    Play("midgame");
    TestClient stranger(servers->Url(), "stranger");
    stranger.LogIn();
    const Content content;
    const std::size_t knownEntries = content.social.maxFriends + 2 * content.social.mostApplications;
    struct Case {
        const char* name;
        int id;
        const char* key;
        std::function<std::string(int)> record;
        std::size_t most;
    };
    const Case cases[] = {
        {"friends", BS_UserFriendInfo, "JsonFriendInfoChange",
         [](int index) { return fmt::format(R"({{"UserId":{}}})", index + 1); }, knownEntries},
        {"applicants", BS_Update_Apply_Friend_Info, "JsonFriendAppliedChange",
         [](int index) { return fmt::format(R"({{"UserIdApplied":{}}})", index + 1); }, knownEntries},
        {"sync stamps", BS_GameUserAllDataUpdate_Message, "JsonChangeInfo",
         [](int index) {
             return fmt::format(R"({{"JsonType":2,"JsonTypeId":{},"JsonMillisecond":"1"}})", index + 1000);
         },
         kMostStamps},
        {"mail stamps", BS_UpdateUserAllMail, "JsonMailChange",
         [](int index) { return fmt::format(R"({{"MailId":{},"MailMillisecond":"1"}})", index + 1000); }, kMostStamps},
    };
    const auto millis = [](Clock::duration time) { return Seconds(time).count() * 1000; };
    for (const Case& each : cases) {
        const Bytes longest =
            stranger.Frame(each.id, {{each.key, RecordsUpTo(stranger, each.id, each.key, each.record)}});
        const Bytes honest =
            PaddedFrame(stranger, each.id, each.key, RecordsUpTo(stranger, each.id, each.key, each.record, each.most),
                        longest.size());
        const Flooding bounded = Flood(stranger, *client, honest);
        const Flooding flooded = Flood(stranger, *client, longest);
        fmt::print(
            "A stranger's {}: in a frame of {} KiB answered in {:.1f} ms, the longest that the game sends in {:.1f} "
            "ms; "
            "the other player's requests meanwhile took {:.1f} and {:.1f} ms\n",
            each.name, longest.size() / 1024, millis(flooded.Answer()), millis(bounded.Answer()),
            millis(flooded.Wait()), millis(bounded.Wait()));
        EXPECT_LT(flooded.Answer(), kLonger * bounded.Answer()) << each.name;
        EXPECT_LT(flooded.Wait(), kLonger * bounded.Answer()) << each.name;
    }
}

// The longest requests that the game sends, a full account's sync and the lists of friends and applicants at their
// bounds, are answered; a list longer than any the game sends is refused.
TEST_F(BranchFloodTest, TheLongestHonestListsAreAnsweredAndLongerOnesRefused) {
    Play("level61");
    const Answer first = client->Sync();
    const std::vector<std::string> honest = StampsOf(first, 1'000'000);
    const std::string stamps = fmt::format("[{}]", fmt::join(honest, ","));
    const std::size_t syncFrame = client->Frame(BS_GameUserAllDataUpdate_Message, {{"JsonChangeInfo", stamps}}).size();
    const Answer sync = client->Sync(stamps);
    EXPECT_EQ(sync.status, 0);
    EXPECT_EQ(sync.Int("UserType"), 1);
    fmt::print("A full account's sync holds {} stamps in a frame of {} bytes; the longest frame is {} bytes\n",
               honest.size(), syncFrame, kLargestRequest);
    EXPECT_LT(4 * syncFrame, kLargestRequest) << "the longest frame leaves a wide margin";

    const Content content;
    const std::size_t knownEntries = content.social.maxFriends + 2 * content.social.mostApplications;
    const auto friendId = [](int index) { return fmt::format(R"({{"UserId":{}}})", 100'000'000 + index); };
    const auto applicantId = [](int index) { return fmt::format(R"({{"UserIdApplied":{}}})", 100'000'000 + index); };
    std::vector<std::string> many;
    for (int firstId = 2'000'000; many.size() <= kMostStamps; firstId += 10'000) {
        std::ranges::copy(StampsOf(first, firstId), std::back_inserter(many));
    }
    const auto stamp = [&](int index) { return many.at(static_cast<std::size_t>(index)); };
    const auto mailStamp = [](int index) {
        return fmt::format(R"({{"MailId":{},"MailMillisecond":"20261229203417123"}})", 1'000'000 + index);
    };
    struct Case {
        int id;
        const char* key;
        std::function<std::string(int)> record;
        std::size_t most;
    };
    const Case cases[] = {
        {BS_UserFriendInfo, "JsonFriendInfoChange", friendId, knownEntries},
        {BS_Update_Apply_Friend_Info, "JsonFriendAppliedChange", applicantId, knownEntries},
        {BS_GameUserAllDataUpdate_Message, "JsonChangeInfo", stamp, kMostStamps},
        {BS_UpdateUserAllMail, "JsonMailChange", mailStamp, kMostStamps},
    };
    for (const Case& each : cases) {
        const std::string longest = RecordsUpTo(*client, each.id, each.key, each.record, each.most);
        ASSERT_EQ(static_cast<std::size_t>(std::ranges::count(longest, '{')), each.most)
            << each.key << " fits in a frame";
        EXPECT_EQ(Ask(each.id, {{each.key, longest}}).status, 0) << each.key;
        const std::string longer = RecordsUpTo(*client, each.id, each.key, each.record, each.most + 1);
        EXPECT_EQ(Ask(each.id, {{each.key, longer}}).status, wire::kStatusFailed) << each.key;
    }
}

// A record of a list holds a few numbers and texts. One that a stranger fills with all that a frame may hold, of values
// that the list's own count does not see, is refused as soon as it holds more, and costs the realm, whose lock the
// reading holds, no more than an honest full sync does. The text goes unescaped, as the server takes it, so that the
// frame holds as much of it as it can.
TEST_F(BranchFloodTest, ARecordThatFillsAFrameIsRefusedForNoMoreThanAnHonestSyncCosts) {
    Play("level61");
    const std::string honest = fmt::format("[{}]", fmt::join(StampsOf(client->Sync(), 1'000'000), ","));
    const auto answered = [&](const Clock::time_point start) {
        std::optional<Answer> answer = client->Read();
        while (answer->msgId == 0) {
            answer = client->Read();
        }
        return std::pair(answer->status, Clock::now() - start);
    };
    const auto timed = [&](const Bytes& frame) {
        const Clock::time_point start = Clock::now();
        client->Write(frame);
        return answered(start);
    };
    // Typical times of a few tries each, so that a moment when the machine is busy with something else does not decide.
    constexpr int kTries = 5;
    std::vector<Clock::duration> honestTimes;
    for (int round = 0; round < kTries; ++round) {
        const auto [status, time] =
            timed(client->Frame(BS_GameUserAllDataUpdate_Message, {{"JsonChangeInfo", honest}}));
        EXPECT_EQ(status, 0);
        honestTimes.push_back(time);
    }
    const Clock::duration honestTime = Percentile(honestTimes, 0.5);
    const auto filled = [](const std::string& element) {
        constexpr std::size_t kRestOfFrame = 200;
        std::string stamps = R"([{"JsonType":[)" + element;
        while (stamps.size() + element.size() + kRestOfFrame < kLargestRequest) {
            stamps += "," + element;
        }
        const std::string text =
            fmt::format("MsgId=1&actionId={}&JsonChangeInfo={}]}}]", BS_GameUserAllDataUpdate_Message, stamps);
        return wire::Counted("?d=" + text + "&sign=" + MD5Utils::Encrypt(text));
    };
    constexpr std::size_t kDeep = 120;
    const struct {
        const char* name;
        Bytes frame;
    } cases[] = {
        {"empty objects", filled("{}")},
        {"numbers", filled("0")},
        {"lists nested deeply", filled(std::string(kDeep, '[') + std::string(kDeep, ']'))},
    };
    constexpr auto kFrameComes = 20ms;
    // Against the honest sync, for what a busy machine adds to one request and not another.
    constexpr int kSlack = 3;
    TestClient other(servers->Url(), "another-device");
    ASSERT_EQ(other.LogIn().status, 0);
    for (const auto& each : cases) {
        ASSERT_LE(each.frame.size(), kLargestRequest) << each.name;
        std::vector<Clock::duration> times;
        std::vector<Clock::duration> otherTimes;
        for (int round = 0; round < kTries; ++round) {
            const Clock::time_point start = Clock::now();
            client->Write(each.frame);
            // By then the frame has come, and the realm is reading it.
            std::this_thread::sleep_for(kFrameComes);
            const Clock::time_point otherStart = Clock::now();
            EXPECT_EQ(other.Sync().status, 0);
            otherTimes.push_back(Clock::now() - otherStart);
            const auto [status, time] = answered(start);
            EXPECT_EQ(status, wire::kStatusFailed) << each.name;
            // What the frame took beyond the time that it was given to come and the other player's sync.
            times.push_back(time - kFrameComes - otherTimes.back());
        }
        const Clock::duration time = Percentile(times, 0.5);
        const Clock::duration otherTime = Percentile(otherTimes, 0.5);
        fmt::print(
            "A record holding a frame of {} ({} bytes) was answered {:.1f} ms after another player's sync, which took "
            "{:.1f} ms; an honest full sync takes {:.1f} ms\n",
            each.name, each.frame.size(), Seconds(time).count() * 1000, Seconds(otherTime).count() * 1000,
            Seconds(honestTime).count() * 1000);
        EXPECT_LT(time, kSlack * honestTime) << each.name;
        EXPECT_LT(otherTime, kSlack * honestTime) << each.name;
    }
}

// The bounds are the pace's own turns, and the time that the burst took to be served, which a sanitized build or a busy
// machine makes long.
TEST_F(BranchFloodTest, AConnectionThatAsksFasterThanItsPaceWaitsForItsTurn) {
    limits.requestBurst = 8;
    limits.requestsPerSecond = 4;
    Play("new");
    constexpr int kBeyond = 8;
    const auto turn = std::chrono::milliseconds(1000 / limits.requestsPerSecond);
    // The login and the sync have had their turns; now the burst is whole again, and one more turn was taken already
    // for the read that waits.
    std::this_thread::sleep_for(turn * limits.requestBurst);
    Bytes syncs;
    for (int sync = 0; sync < limits.requestBurst + kBeyond; ++sync) {
        syncs += client->Frame(BS_GameUserAllDataUpdate_Message, {{"JsonChangeInfo", "[]"}});
    }
    const Clock::time_point start = Clock::now();
    client->Write(syncs);
    std::vector<Clock::duration> answered;
    while (answered.size() < static_cast<std::size_t>(limits.requestBurst + kBeyond)) {
        if (client->Read(5s).value().msgId != 0) {
            answered.push_back(Clock::now() - start);
        }
    }
    const Clock::duration burst = answered.at(limits.requestBurst - 1);
    fmt::print(
        "{} syncs at once, with a burst of {} and {} a second: the burst answered within {:.3f} s, the last "
        "after {:.3f} s\n",
        answered.size(), limits.requestBurst, limits.requestsPerSecond, Seconds(burst).count(),
        Seconds(answered.back()).count());
    EXPECT_LT(burst, turn * (limits.requestBurst - 1)) << "the burst waits for no turn";
    EXPECT_GT(answered.back(), turn * (kBeyond - 1) - turn / 2);
    EXPECT_LT(answered.back(), turn * kBeyond + burst);
}

// Strangers from many addresses, sixteen to each, that declare the longest frame that the branch takes and send all
// of it but its last byte, a piece at a time, so that it never comes whole; the first of them log in beforehand.
class FrameTricklers {
public:
    static constexpr int kPerAddress = 16;
    static constexpr std::size_t kPiece = 64 * 1024;
    static constexpr auto kPieceEvery = 20ms;

    FrameTricklers(const std::vector<Bytes>& logins, int connections, int port)
        : m_Frame(wire::Counted(Bytes(static_cast<std::size_t>(kLargestRequest), 'x'))) {
        for (int index = 0; index < connections; ++index) {
            m_Strangers.push_back(std::make_unique<Stranger>(Address(5, index / kPerAddress), port));
            if (static_cast<std::size_t>(index) < logins.size()) {
                m_Strangers.back()->Send(logins[index]);
            }
        }
        m_Thread = std::jthread([this](std::stop_token stop) { Trickle(stop); });
    }

    // Once each has sent what it would, or been closed.
    bool IsDone() const { return m_IsDone; }

    // Those that the server closed: seen by a piece that it refused, or by the connection's end for one that had sent
    // all it would before the server came to it, which on a busy machine may be most of them. Once they have stopped,
    // and no more are closed for a while.
    int Closed() {
        constexpr auto kSettled = 2s;
        m_Thread = {};
        const auto count = [this] {
            return m_Closed + static_cast<int>(std::ranges::count_if(m_Strangers, [](const auto& stranger) {
                       return stranger && stranger->IsCutOffWithin(0ms);
                   }));
        };
        int closed = count();
        for (int before = -1; closed != before;) {
            before = closed;
            std::this_thread::sleep_for(kSettled);
            closed = count();
        }
        return closed;
    }

    // Until they are done, or have sent nothing more and been closed no more for a while: one that the server neither
    // reads nor closes holds them up for good. However slow the machine, they go on while the server goes on.
    void AwaitSettled() const {
        constexpr auto kSettled = 5s;
        for (std::size_t before = m_Progress - 1; !m_IsDone && m_Progress != before;) {
            before = m_Progress;
            for (const Clock::time_point start = Clock::now(); !m_IsDone && Clock::now() - start < kSettled;) {
                std::this_thread::sleep_for(kPieceEvery);
            }
        }
    }

private:
    void Trickle(const std::stop_token& stop) {
        const std::string_view unfinished = std::string_view(m_Frame).substr(0, m_Frame.size() - 1);
        std::vector<std::size_t> sent(m_Strangers.size(), 0);
        while (!stop.stop_requested() && !m_IsDone) {
            m_IsDone = true;
            for (std::size_t index = 0; index < m_Strangers.size(); ++index) {
                if (!m_Strangers[index] || sent[index] == unfinished.size()) {
                    continue;
                }
                const std::string_view piece = unfinished.substr(sent[index], kPiece);
                ++m_Progress;
                if (m_Strangers[index]->Send(piece)) {
                    sent[index] += piece.size();
                    m_IsDone = m_IsDone && sent[index] == unfinished.size();
                } else {
                    m_Strangers[index].reset();
                    ++m_Closed;
                }
            }
            std::this_thread::sleep_for(kPieceEvery);
        }
    }

    const Bytes m_Frame;
    std::vector<std::unique_ptr<Stranger>> m_Strangers;
    std::atomic<bool> m_IsDone = false;
    std::atomic<int> m_Closed = 0;
    std::atomic<std::size_t> m_Progress = 0;
    std::jthread m_Thread;
};

// Those who have not logged in may not send a long frame at all; of those who have, only as many as fill the shared
// half of the bound hold one, and the rest are closed. Meanwhile a player logs in and syncs as always.
TEST_F(BranchFloodTest, LongFramesTrickledFromManyAddressesStayWithinTheBoundAndHoldUpNoPlayer) {
    constexpr int kConnections = 512 / kFloodShare;
    constexpr int kLoggedIn = 128 / kFloodShare;
    constexpr int kSyncs = 20;
    // A typical sync among the strangers, against the slowest of as many before they came.
    constexpr int kHeldUp = 4;
    // Room for what the test's own threads and both ends of the sockets take beside the frames.
    constexpr std::size_t kSlack = 16 * kMegabyte;
    // Below what the strangers who logged in declare, so that the bound is what stops them.
    limits.branchHeldBytes = 64 * kMegabyte;
    const int port = StartWithAPlayer();
    std::vector<Bytes> logins;
    for (int stranger = 0; stranger < kLoggedIn; ++stranger) {
        logins.push_back(FramesOf(fmt::format("trickler-{}", stranger), 0).login);
    }
    const AccountFrames frames = FramesOf("among-tricklers", kSyncs);

    TimedPlayer player(frames, port);
    const auto syncs = [&player] {
        std::vector<Clock::duration> times;
        for (int sync = 0; sync < kSyncs; ++sync) {
            times.push_back(player.Sync().Length());
            std::this_thread::sleep_for(100ms);
        }
        return times;
    };
    const Clock::duration alone = Percentile(syncs(), 1);
    std::optional<HeapWatch> heap(std::in_place);
    std::optional<FrameTricklers> crowd(std::in_place, logins, kConnections, port);
    const std::vector<Clock::duration> amongThem = syncs();
    const Clock::duration slowest = Percentile(amongThem, 1);
    crowd->AwaitSettled();
    const std::size_t growth = heap->Growth();
    const int closed = crowd->Closed();
    const bool isDone = crowd->IsDone();
    fmt::print(
        "{} connections from {} addresses, {} of them logged in, each sending all but the last byte of a {:.0f} MiB "
        "frame: {} were closed; the heap grew by at most {:.1f} MiB; a player's {} syncs of {} bytes were answered "
        "in {:.3f} s typically and {:.3f} s at worst, and alone {:.3f} s at worst\n",
        kConnections, kConnections / FrameTricklers::kPerAddress, kLoggedIn, Megabytes(kLargestRequest), closed,
        Megabytes(growth), kSyncs, frames.syncs.front().size(), Seconds(Percentile(amongThem, 0.5)).count(),
        Seconds(slowest).count(), Seconds(alone).count());
    crowd.reset();
    EXPECT_TRUE(isDone);
    EXPECT_LT(growth, limits.branchHeldBytes + kSlack);
    EXPECT_GE(closed, kConnections - kLoggedIn) << "none who had not logged in was let hold a long frame";
    EXPECT_LT(closed, kConnections) << "those who had and found room were not";
    EXPECT_LT(Percentile(amongThem, 0.5), kHeldUp * alone) << "the player's syncs wait for the strangers";
}

TEST_F(BranchFloodTest, TheServersRaiseTheLimitOnOpenFilesOrSaySo) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    const rlimit usual{.rlim_cur = std::min<rlim_t>(1024, saved.rlim_max), .rlim_max = saved.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &usual), 0);
    StartServers();
    rlimit raised{};
    getrlimit(RLIMIT_NOFILE, &raised);
    EXPECT_EQ(raised.rlim_cur, saved.rlim_max) << "the hard limit";
    EXPECT_EQ(errors.Take("files"), 0);
    servers.reset();

    if (saved.rlim_max < static_cast<rlim_t>(std::numeric_limits<int>::max())) {
        limits.connections = static_cast<int>(saved.rlim_max);
        StartServers();
        EXPECT_EQ(
            errors.Take(fmt::format("The system lets the servers open {} files, too few for their {} connections: "
                                    "they allow ",
                                    saved.rlim_max, limits.connections + limits.masterConnections)),
            1)
            << "more than the system allows";
    }
    setrlimit(RLIMIT_NOFILE, &saved);
}

}  // namespace
}  // namespace marlune::server
