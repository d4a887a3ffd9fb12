// Crowds of accounts, sixteen to an address, each of them syncing as fast as its own pace allows and reading what it
// is answered, against one player who syncs now and then from an address of his own and a newcomer who comes in
// meanwhile from another of his own. Each crowd prints how long the player waited and the newcomer took, and what the
// crowd was served, beside the same figures of the server alone, measured first in the same run.
#include <fmt/format.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <thread>

#include "server/ServerFixture.h"
#include "server/Stranger.h"
#include "server/requests/Call.h"
#include "server/transport/Gate.h"

namespace marlune::server {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A sanitized build serves a request some fifty times slower, so that there the player's syncs alone take a good
// part of the realm's time: each crowd is a sixteenth as large and its trial shorter, and its figures are printed but
// its times and what the crowd is served are not checked, as in the other floods.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kCrowdShare = 16;
#else
constexpr int kCrowdShare = 1;
#endif
constexpr bool kChecksTimes = kCrowdShare == 1;

constexpr int kPerAddress = 16;
// The crowd is measured alone for this long once every account of it has logged in, then with the player.
constexpr auto kAlone = 2s;
constexpr auto kMeasured = kCrowdShare == 1 ? 15s : 6s;
constexpr auto kNewcomerAfter = 5s;
constexpr auto kSyncEvery = 1s;
// The player's syncs on the server alone, closer together.
constexpr auto kAloneEvery = 50ms;
constexpr auto kAloneSyncs = 1s;
// The newcomer's own address, on both servers, as the player's is his: the alone one's apart from the one who comes
// among the crowd, so that neither finds what the other was served.
constexpr const char* kNewcomerAloneFrom = "127.0.0.2";
constexpr const char* kNewcomerFrom = "127.0.0.3";

double Milliseconds(Clock::duration time) {
    return Seconds(time).count() * 1000;
}

Clock::duration Percentile(std::vector<Clock::duration> times, double share) {
    std::ranges::sort(times);
    return times.at(std::min(times.size() - 1, static_cast<std::size_t>(share * times.size())));
}

// The number of the request that a reply answers, read from its head alone; a push has none.
int MsgIdOf(std::string_view payload) {
    constexpr std::size_t kAtMsgId = 2 * wire::kCountSize;
    return wire::Peek<int>(payload.substr(kAtMsgId));
}

// A sync's stamps, in a frame as long as the game ever sends, a full account's and more.
std::string LongestStamps(TestClient& writer) {
    constexpr std::size_t kFrame = 225 * 1024;
    const auto stampsOf = [](int count) {
        std::string stamps = "[";
        for (int id = 0; id < count; ++id) {
            stamps += fmt::format(R"({}{{"JsonType":2,"JsonTypeId":{},"JsonMillisecond":"20261229203417123"}})",
                                  id == 0 ? "" : ",", 1000 + id);
        }
        return stamps + "]";
    };
    int fits = 0;
    for (int beyond = static_cast<int>(kFrame); beyond - fits > 1;) {
        const int middle = (fits + beyond) / 2;
        const std::size_t frame =
            writer.Frame(BS_GameUserAllDataUpdate_Message, {{"JsonChangeInfo", stampsOf(middle)}}).size();
        (frame <= kFrame ? fits : beyond) = middle;
    }
    return stampsOf(fits);
}

struct Member {
    std::string from;
    Bytes login;
    Bytes sync;
};

// Accounts of their own, sixteen registered from each address, with the frames that each sends. The writer only
// writes the frames.
std::vector<Member> Register(TestClient& writer, int masterPort, int addresses, const std::string& stamps) {
    constexpr int kThreads = 8;
    std::mutex writing;
    std::vector<Member> members(addresses * kPerAddress);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            // One address's registrations one after another, as its connections to the master are few.
            for (std::size_t index = thread * kPerAddress; index < members.size();
                 index += index % kPerAddress == kPerAddress - 1 ? (kThreads - 1) * kPerAddress + 1 : 1) {
                Member& member = members[index];
                member.from = AddressOf(6, static_cast<int>(index) / kPerAddress);
                std::unique_lock guard(writing);
                const Bytes body = writer.MasterBody(MS_Regist, {{"DeviceID", fmt::format("crowd-{}", index)}});
                guard.unlock();
                const std::optional<Answer> account = PostFrom(member.from, masterPort, body);
                if (!account) {
                    throw std::runtime_error("A registration from " + member.from + " was not answered");
                }
                guard.lock();
                member.login = writer.Frame(
                    BS_Login, {{"Pid", account->Text("_passportId")}, {"Pwd", account->Text("_password")}});
                member.sync = writer.Frame(BS_GameUserAllDataUpdate_Message, {{"JsonChangeInfo", stamps}});
            }
        });
    }
    threads.clear();
    return members;
}

// The crowd, on a thread of its own: each member logs in, then sends its next sync as soon as the last is answered.
class Crowd {
public:
    Crowd(const std::vector<Member>& members, int port) : m_Members(members), m_Received(members.size()) {
        for (const Member& member : m_Members) {
            m_Sockets.push_back(std::make_unique<Stranger>(member.from, port));
            m_Sockets.back()->Send(member.login);
        }
        m_Thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    // The replies that have come, logins first.
    std::size_t Answered() const { return m_Answered; }
    std::size_t Closed() const { return m_Closed; }

private:
    // Told by the system which sockets have something, so that each reply costs the crowd's thread about as little as
    // a stranger's client elsewhere would, whatever the crowd's size: on a busy machine it takes little from the
    // server.
    void Run(const std::stop_token& stop) {
        constexpr int kEvents = 256;
        const int ready = epoll_create1(EPOLL_CLOEXEC);
        for (std::size_t member = 0; member < m_Sockets.size(); ++member) {
            epoll_event wanted{.events = EPOLLIN, .data = {.u64 = member}};
            epoll_ctl(ready, EPOLL_CTL_ADD, m_Sockets[member]->Descriptor(), &wanted);
        }
        std::vector<epoll_event> events(kEvents);
        std::vector<char> bytes(256 * 1024);
        while (!stop.stop_requested()) {
            const int count = epoll_wait(ready, events.data(), kEvents, 50);
            for (int event = 0; event < count; ++event) {
                const auto member = static_cast<std::size_t>(events[event].data.u64);
                const int socket = m_Sockets[member]->Descriptor();
                const ssize_t received = recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
                if (received < 0 && errno == EAGAIN) {
                    continue;
                }
                if (received <= 0) {
                    epoll_ctl(ready, EPOLL_CTL_DEL, socket, nullptr);
                    ++m_Closed;
                    continue;
                }
                m_Received[member].append(bytes.data(), received);
                TakeReplies(member);
            }
        }
        close(ready);
    }

    // Each whole reply is followed by the next sync.
    void TakeReplies(std::size_t member) {
        Bytes& received = m_Received[member];
        std::size_t at = 0;
        while (received.size() - at >= wire::kCountSize) {
            const auto length = static_cast<std::size_t>(wire::Peek<int>(received.substr(at)));
            if (received.size() - at - wire::kCountSize < length) {
                break;
            }
            if (MsgIdOf(std::string_view(received).substr(at + wire::kCountSize, length)) != 0) {
                ++m_Answered;
                m_Sockets[member]->Send(m_Members[member].sync);
            }
            at += wire::kCountSize + length;
        }
        received.erase(0, at);
    }

    const std::vector<Member>& m_Members;
    std::vector<std::unique_ptr<Stranger>> m_Sockets;
    std::vector<Bytes> m_Received;
    std::atomic<std::size_t> m_Answered = 0;
    std::atomic<std::size_t> m_Closed = 0;
    std::jthread m_Thread;
};

// Register, log in and sync from that address, tried again until it works or the time is over.
std::optional<Clock::duration> TimeToJoin(const std::string& url, const std::string& device, const std::string& from) {
    constexpr auto kPatience = 10s;
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < kPatience) {
        try {
            TestClient player(url, device, from);
            if (!player.LogIn().Text("UserID").empty() && player.Sync().status == 0) {
                return Clock::now() - start;
            }
        } catch (const std::exception&) {
            // Turned away: the connection closed before the answer.
        }
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
}

// The player's syncs, one each `every`, for that long. One answered late is followed by the next on time, as a game's
// timer would send it, and not at once to catch up, which would ask more often than that.
std::vector<Clock::duration> SyncFor(TestClient& player, Clock::duration measured, Clock::duration every) {
    std::vector<Clock::duration> waits;
    const Clock::time_point start = Clock::now();
    for (Clock::time_point next = start; next - start < measured;) {
        std::this_thread::sleep_until(next);
        const Clock::time_point asked = Clock::now();
        EXPECT_EQ(player.Sync().status, 0);
        const Clock::time_point answered = Clock::now();
        waits.push_back(answered - asked);
        do {
            next += every;
        } while (next <= answered);
    }
    return waits;
}

struct CrowdCase {
    const char* name;
    int accounts;
    bool isLongest;
};

class CrowdShareTest : public ServerFixture, public testing::WithParamInterface<CrowdCase> {
protected:
    CrowdShareTest() { limits = {}; }
};

// Alone, the server answers the player's syncs and lets a newcomer in at once; the crowd's round of requests, each
// taking its turn, is what a player would wait behind if the realm's time went to connections. With it, the player
// waits for no round, the newcomer is in about as soon as alone, and the crowd is served no less than half as much.
TEST_P(CrowdShareTest, ACrowdOfAccountsFromManyAddressesHoldsUpNoPlayerOfAnotherAddress) {
    const CrowdCase crowdCase = GetParam();
    Play("new");
    const int port = BranchPort();
    const std::vector<Member> members = Register(*client, MasterPort(), crowdCase.accounts / kCrowdShare / kPerAddress,
                                                 crowdCase.isLongest ? LongestStamps(*client) : "[]");
    // In a sanitized build that may take longer than a player may be silent.
    client.emplace(servers->Url(), kDevice);
    client->LogIn();
    const std::vector<Clock::duration> alone = SyncFor(*client, kAloneSyncs, kAloneEvery);
    const std::optional<Clock::duration> joinedAlone = TimeToJoin(servers->Url(), "newcomer-alone", kNewcomerAloneFrom);
    ASSERT_TRUE(joinedAlone);

    const Crowd crowd(members, port);
    while (crowd.Answered() < members.size() && crowd.Closed() == 0) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(crowd.Closed(), 0) << "every account of the crowd is in";
    const std::size_t before = crowd.Answered();
    std::this_thread::sleep_for(kAlone);
    const double crowdAlone = static_cast<double>(crowd.Answered() - before) / Seconds(kAlone).count();

    std::optional<Clock::duration> joined;
    std::jthread newcomer([&] {
        std::this_thread::sleep_for(kNewcomerAfter);
        joined = TimeToJoin(servers->Url(), "newcomer", kNewcomerFrom);
    });
    const std::size_t start = crowd.Answered();
    const Clock::time_point startedAt = Clock::now();
    const std::vector<Clock::duration> waits = SyncFor(*client, kMeasured, kSyncEvery);
    newcomer.join();
    const double crowdServed =
        static_cast<double>(crowd.Answered() - start) / Seconds(Clock::now() - startedAt).count();
    // What one request of the crowd holds the realm for, on average, and a round of all of them.
    const Clock::duration request = std::chrono::duration_cast<Clock::duration>(Seconds(1 / crowdAlone));
    const Clock::duration round = request * members.size();

    fmt::print(
        "{}: {} accounts from {} addresses. The player's syncs took {:.1f} ms at the median and {:.1f} ms at the "
        "99th percentile ({:.1f} and {:.1f} alone); the newcomer was in after {:.3f} s ({:.3f} s alone); the crowd "
        "was answered {:.0f} a second, {:.0f} a second alone, a round of it {:.1f} ms\n",
        crowdCase.name, members.size(), members.size() / kPerAddress, Milliseconds(Percentile(waits, 0.5)),
        Milliseconds(Percentile(waits, 0.99)), Milliseconds(Percentile(alone, 0.5)),
        Milliseconds(Percentile(alone, 0.99)), joined ? Seconds(*joined).count() : -1.0, Seconds(*joinedAlone).count(),
        crowdServed, crowdAlone, Milliseconds(round));
    EXPECT_EQ(crowd.Closed(), 0);
    ASSERT_TRUE(joined) << "the newcomer is in";
    if (kChecksTimes) {
        EXPECT_LT(Percentile(waits, 0.99), Percentile(alone, 0.99) + round / 4) << "the player waits for no round";
        EXPECT_LT(*joined, *joinedAlone + round / 2) << "and the newcomer about as soon as alone";
        EXPECT_GT(crowdServed, crowdAlone / 2) << "the crowd is still served";
    }
}

INSTANTIATE_TEST_SUITE_P(Crowds, CrowdShareTest,
                         testing::Values(CrowdCase{"small syncs", 1008, false},
                                         CrowdCase{"small syncs, more addresses", 4000, false},
                                         CrowdCase{"the longest syncs", 256, true}),
                         [](const auto& info) { return std::to_string(info.param.accounts); });

using AddressPaceTest = ServerFixture;

// Two connections of one address together are held to the address's pace, however each keeps within its own, while
// another address is answered meanwhile. How long the address waits is bounded below by the pace, whatever the speed.
TEST_F(AddressPaceTest, TheConnectionsOfAnAddressKeepItsPaceTogether) {
    constexpr int kEach = 8;
    limits.addressRequestBurst = kEach;
    limits.addressRequestsPerSecond = 4;
    Play("new");
    TestClient second(servers->Url(), "second");
    second.LogIn();
    TestClient other(servers->Url(), "other");
    const Clock::time_point start = Clock::now();
    for (TestClient* connection : {&*client, &second}) {
        Bytes syncs;
        for (int sync = 0; sync < kEach; ++sync) {
            syncs += connection->Frame(BS_GameUserAllDataUpdate_Message, {{"JsonChangeInfo", "[]"}});
        }
        connection->Write(syncs);
    }
    Stranger elsewhere("127.0.0.2", BranchPort());
    elsewhere.Send(other.Frame(BS_Login, {{"Pid", other.passport}, {"Pwd", other.password}}));
    EXPECT_TRUE(elsewhere.IsAnsweredWithin(10s));
    const Clock::duration otherAnswered = Clock::now() - start;
    for (TestClient* connection : {&*client, &second}) {
        for (int answered = 0; answered < kEach;) {
            answered += connection->Read(10s).value().msgId != 0 ? 1 : 0;
        }
    }
    const Clock::duration paced = Clock::now() - start;
    fmt::print(
        "{} syncs on two connections of one address, {} at once and {} a second: the last after {:.3f} s, "
        "another address's login after {:.3f} s\n",
        2 * kEach, limits.addressRequestBurst, limits.addressRequestsPerSecond, Seconds(paced).count(),
        Seconds(otherAnswered).count());
    // The logins and the first sync took turns of the burst too.
    const int beyondBurst = 2 * kEach - limits.addressRequestBurst;
    EXPECT_GT(paced, std::chrono::milliseconds(1000 * beyondBurst / limits.addressRequestsPerSecond));
    EXPECT_LT(otherAnswered, paced) << "another address keeps its own pace";
}

}  // namespace
}  // namespace marlune::server
