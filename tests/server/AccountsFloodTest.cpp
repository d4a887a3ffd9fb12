// A stranger with one account or one address against everyone else: one account logged in on every connection that
// the branch has, registrations as fast as the master answers them, and a realm of a hundred thousand accounts. Each
// attack prints what it cost.
#include <fmt/format.h>
#include <random>
#include <thread>

#include "core/NetServerType.h"
#include "net/HeadFormater.h"
#include "server/AddressQuota.h"
#include "server/HeapWatch.h"
#include "server/ServerFixture.h"
#include "server/Stranger.h"
#include "server/model/NewAccounts.h"
#include "server/model/Transaction.h"

namespace marlune::server {
namespace {

using Clock = std::chrono::steady_clock;

using AccountsFloodTest = ServerFixture;

double Seconds(Clock::duration time) {
    return std::chrono::duration<double>(time).count();
}

// A registration over HTTP from that address; none when the connection closed without an answer.
std::optional<Answer> RegisterFrom(const std::string& address, int masterPort, TestClient& writer,
                                   const std::string& device) {
    return PostFrom(address, masterPort, writer.MasterBody(MS_Regist, {{"DeviceID", device}}));
}

bool IsRegistered(const std::optional<Answer>& answer) {
    return answer && answer->status == 0 && !answer->Text("_passportId").empty();
}

// Register, log in and sync, tried again until it works or the time is over. Null when it is not in by then.
std::unique_ptr<TestClient> Join(const std::string& url, const std::string& device,
                                 std::chrono::milliseconds patience) {
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < patience) {
        try {
            auto player = std::make_unique<TestClient>(url, device);
            if (!player->LogIn().Text("UserID").empty() && player->Sync().status == 0) {
                return player;
            }
        } catch (const std::exception&) {
            // Turned away: the connection closed before the answer.
        }
        std::this_thread::sleep_for(50ms);
    }
    return nullptr;
}

TEST_F(AccountsFloodTest, ANewLoginOfAnAccountEndsItsEarlierSessionAndTheGameCanLogInAgain) {
    Play("midgame");
    TestClient elsewhere(servers->Url(), kDevice);
    ASSERT_EQ(elsewhere.passport, client->passport) << "the same device has the same account";
    EXPECT_FALSE(elsewhere.LogIn().Text("UserID").empty());
    EXPECT_FALSE(client->Read(2s)) << "the earlier connection is closed";
    EXPECT_EQ(elsewhere.Sync().status, 0);

    // As the game does after its connection has dropped: a request on a new one is told to log in, and then it can.
    TestClient reconnected(servers->Url(), kDevice);
    EXPECT_EQ(reconnected.Sync().status, wire::kStatusSessionLost);
    EXPECT_FALSE(reconnected.LogIn().Text("UserID").empty());
    EXPECT_EQ(reconnected.Sync().status, 0);
    EXPECT_FALSE(elsewhere.Read(2s));

    // Logging in again on the same connection keeps it.
    EXPECT_FALSE(reconnected.LogIn().Text("UserID").empty());
    EXPECT_EQ(reconnected.Sync().status, 0);
}

TEST_F(AccountsFloodTest, OneAccountOnEveryConnectionLeavesRoomForOthers) {
    constexpr int kAddresses = 16;
    constexpr int kEach = 16;
    Play("midgame");
    TestClient account(servers->Url(), "the-one-account");
    const Bytes login = account.Frame(BS_Login, {{"Pid", account.passport}, {"Pwd", account.password}});
    const Bytes heartbeat = DefaultHeadFormater().BuildHearbeatPackage(static_cast<int>(NetServerType::BranchServer));
    const int port = BranchPort();

    std::vector<std::unique_ptr<Stranger>> logins;
    for (int address = 1; address <= kAddresses; ++address) {
        for (int each = 0; each < kEach; ++each) {
            logins.push_back(std::make_unique<Stranger>(fmt::format("127.0.1.{}", address), port));
            logins.back()->Send(login + heartbeat);
        }
    }
    for (const auto& stranger : logins) {
        stranger->Send(heartbeat);
    }
    const Clock::time_point start = Clock::now();
    const std::unique_ptr<TestClient> fresh = Join(servers->Url(), "a-fresh-player", 2s);
    const Clock::duration joined = Clock::now() - start;

    std::this_thread::sleep_for(500ms);
    const auto served = std::ranges::count_if(logins, [&heartbeat](const auto& stranger) {
        return stranger->Send(heartbeat) && !stranger->IsClosedWithin(10ms);
    });
    fmt::print("{} logins of one account from {} addresses: {} still served, a fresh player in after {:.3f} s\n",
               logins.size(), kAddresses, served, fresh ? Seconds(joined) : -1.0);
    ASSERT_TRUE(fresh) << "the fresh player is in within 2 s";
    EXPECT_LE(served, 1);
    EXPECT_EQ(client->Sync().status, 0) << "another account's player is still served";
}

// Addresses that each register their burst of accounts and log every one in on a connection of its own, with
// heartbeats, fill the server, as 256 addresses would fill the default 4,096 places. Players behind one router still
// come in, one after another, each in the place of a stranger's connection from an address that holds more than
// theirs would, as long as any does; the strangers, coming back, win no place back.
TEST_F(AccountsFloodTest, AccountsOfTheirOwnOnEveryPlaceGiveWayToPlayersFromAddressesThatHoldFewer) {
    constexpr int kAddresses = 16;
    limits.connections = kAddresses * limits.connectionsPerAddress;
    Play("midgame");
    const int perAddress = limits.connectionsPerAddress;
    const int masterPort = MasterPort();
    const int port = BranchPort();
    const Bytes heartbeat = DefaultHeadFormater().BuildHearbeatPackage(static_cast<int>(NetServerType::BranchServer));

    struct Login {
        std::string from;
        Bytes frame;
        std::unique_ptr<Stranger> connection;
    };
    std::vector<Login> logins;
    for (int address = 1; address <= kAddresses; ++address) {
        for (int each = 0; each < perAddress; ++each) {
            const std::string from = fmt::format("127.0.5.{}", address);
            const std::optional<Answer> account =
                RegisterFrom(from, masterPort, *client, fmt::format("stranger-{}-{}", address, each));
            ASSERT_TRUE(IsRegistered(account));
            const Bytes frame =
                client->Frame(BS_Login, {{"Pid", account->Text("_passportId")}, {"Pwd", account->Text("_password")}});
            logins.push_back({from, frame, std::make_unique<Stranger>(from, port)});
            logins.back().connection->Send(frame + heartbeat);
        }
    }
    const auto answered = std::ranges::count_if(logins, [&heartbeat](const Login& login) {
        return login.connection->IsAnsweredWithin(2s) && login.connection->Send(heartbeat);
    });
    ASSERT_EQ(answered, limits.connections - 1) << "with the fixture's player, every place is held by a login";

    // The fixture's player is the first behind the router. Its last would make as many from there as from any
    // address of the strangers, and so is turned away.
    std::vector<std::unique_ptr<TestClient>> players;
    std::vector<Clock::duration> waits;
    for (int player = 1; player < perAddress - 1; ++player) {
        const Clock::time_point start = Clock::now();
        std::unique_ptr<TestClient> newcomer = Join(servers->Url(), fmt::format("behind-the-router-{}", player), 2s);
        ASSERT_TRUE(newcomer) << "player " << player << " is in within 2 s";
        waits.push_back(Clock::now() - start);
        players.push_back(std::move(newcomer));
    }
    EXPECT_FALSE(Join(servers->Url(), "the-last-behind-the-router", 500ms));

    // The strangers' logins that were closed try again, and are turned away, as their addresses would hold as many
    // as the others then.
    int closed = 0;
    int winsBack = 0;
    for (Login& login : logins) {
        if (login.connection->Send(heartbeat) && !login.connection->IsClosedWithin(10ms)) {
            continue;
        }
        ++closed;
        Stranger again(login.from, port);
        again.Send(login.frame + heartbeat);
        winsBack += again.IsAnsweredWithin(500ms) ? 1 : 0;
    }
    const auto served = std::ranges::count_if(players, [](const auto& player) { return IsServed(*player); });
    fmt::print(
        "{} logins of their own accounts from {} addresses fill {} places: {} players behind one router came in, at "
        "worst in {:.3f} s, {} still served; {} strangers' connections were closed, and {} won a place back\n",
        logins.size(), kAddresses, limits.connections, players.size() + 1, Seconds(*std::ranges::max_element(waits)),
        served + (IsServed(*client) ? 1 : 0), closed, winsBack);
    EXPECT_EQ(served, players.size());
    EXPECT_TRUE(IsServed(*client));
    EXPECT_EQ(closed, players.size() + 1) << "one gave way to each player, and the last found no place";
    EXPECT_EQ(winsBack, 0);
}

TEST_F(AccountsFloodTest, OneAddressFloodingRegistrationsGetsFewWhileOthersRegisterAtOnce) {
    constexpr int kFlooders = 4;
    constexpr auto kFlood = 10s;
    StartServers();
    client.emplace(servers->Url(), kDevice);
    const int port = MasterPort();

    // The newcomers' registrations are held to as many from other addresses before the flood, in the same test: the
    // middle of each, which a stall of a busy machine does not move.
    constexpr int kAlone = 5;
    constexpr int kTimes = 20;
    const auto registerNewcomer = [&](const std::string& address, const std::string& device) {
        const Clock::time_point asked = Clock::now();
        const std::optional<Answer> answer = RegisterFrom(address, port, *client, device);
        EXPECT_TRUE(IsRegistered(answer)) << device;
        return Clock::now() - asked;
    };
    std::vector<Clock::duration> alone;
    for (int newcomer = 0; newcomer < kAlone; ++newcomer) {
        alone.push_back(registerNewcomer(fmt::format("127.0.4.{}", newcomer + 1), fmt::format("before-{}", newcomer)));
    }

    std::atomic<int> accepted = 0;
    std::atomic<int> refused = 0;
    std::atomic<bool> isFlooding = true;
    std::vector<std::jthread> flooders;
    for (int flooder = 0; flooder < kFlooders; ++flooder) {
        flooders.emplace_back([&, flooder] {
            TestClient writer(servers->Url(), fmt::format("writer-{}", flooder));
            for (int count = 0; isFlooding; ++count) {
                const std::optional<Answer> answer =
                    RegisterFrom("127.0.2.1", port, writer, fmt::format("flood-{}-{}", flooder, count));
                ++(IsRegistered(answer) ? accepted : refused);
            }
        });
    }
    // Apart by varying times, so that they do not fall in step with the flood's requests and always find a worker free.
    constexpr auto kApart = 500ms;
    std::vector<Clock::duration> waits;
    for (const Clock::time_point start = Clock::now(); Clock::now() - start < kFlood;) {
        std::this_thread::sleep_for(kApart + kApart * static_cast<int>(waits.size() % 3) / 3);
        waits.push_back(
            registerNewcomer(fmt::format("127.0.3.{}", waits.size() + 1), fmt::format("new-{}", waits.size())));
    }
    isFlooding = false;
    flooders.clear();
    fmt::print(
        "one address flooding registrations for {} s: {} accepted, {} refused; {} newcomers registered in {:.3f} s "
        "typically and {:.3f} s at worst, and before the flood in {:.3f} s typically\n",
        kFlood.count(), accepted.load(), refused.load(), waits.size(), Seconds(Median(waits)),
        Seconds(*std::ranges::max_element(waits)), Seconds(Median(alone)));
    EXPECT_LE(accepted, 100);
    EXPECT_GT(refused, 0);
    EXPECT_LT(Median(waits), kTimes * Median(alone)) << "the newcomers wait for no flood";
}

// More addresses than the registration limit once followed, each registering once at the slowest pace, and then the
// last of them retrying, as fast as the master answers: each newcomer from an address never seen is registered.
TEST_F(AccountsFloodTest, NewcomersRegisterWhileMoreAddressesThanTheLimitOnceFollowedRetry) {
    constexpr int kAddresses = 4200;
    constexpr int kRetrying = 4096;
    constexpr int kNewcomers = 10;
    constexpr int kThreads = 8;
    limits.registrationBurst = 1;
    limits.registrationsPerMinute = 0.01;
    StartServers();
    client.emplace(servers->Url(), kDevice);
    const int port = MasterPort();
    std::vector<Bytes> bodies;
    for (int index = 0; index < kAddresses; ++index) {
        bodies.push_back(client->MasterBody(MS_Regist, {{"DeviceID", fmt::format("crowd-{}", index)}}));
    }

    std::atomic<int> registered = 0;
    const Clock::time_point start = Clock::now();
    {
        std::vector<std::jthread> crowd;
        for (int thread = 0; thread < kThreads; ++thread) {
            crowd.emplace_back([&, thread] {
                for (int index = thread; index < kAddresses; index += kThreads) {
                    registered += IsRegistered(PostFrom(AddressOf(7, index), port, bodies[index])) ? 1 : 0;
                }
            });
        }
    }
    const Clock::duration crowdTook = Clock::now() - start;

    // The retries are new devices from addresses that have used their share.
    std::vector<Bytes> retries;
    for (int index = 0; index < kRetrying; ++index) {
        retries.push_back(client->MasterBody(MS_Regist, {{"DeviceID", fmt::format("retry-{}", index)}}));
    }
    std::atomic<int> retried = 0;
    std::atomic<int> retriesTaken = 0;
    std::atomic<bool> isRetrying = true;
    std::vector<std::jthread> retrying;
    for (int thread = 0; thread < kThreads; ++thread) {
        retrying.emplace_back([&, thread] {
            while (isRetrying) {
                for (int index = thread; index < kRetrying && isRetrying; index += kThreads) {
                    const std::string from = AddressOf(7, kAddresses - kRetrying + index);
                    retriesTaken += IsRegistered(PostFrom(from, port, retries[index])) ? 1 : 0;
                    ++retried;
                }
            }
        });
    }
    while (retried < kRetrying) {
        std::this_thread::sleep_for(10ms);
    }
    int newcomers = 0;
    Clock::duration slowest{};
    for (int index = 0; index < kNewcomers; ++index) {
        const Clock::time_point asked = Clock::now();
        const std::optional<Answer> answer =
            RegisterFrom(AddressOf(8, index), port, *client, fmt::format("newcomer-{}", index));
        slowest = std::max(slowest, Clock::now() - asked);
        newcomers += IsRegistered(answer) ? 1 : 0;
    }
    isRetrying = false;
    retrying.clear();
    fmt::print(
        "{} addresses registered once in {:.1f} s ({} accepted); while the last {} retried {} times ({} accepted), "
        "{} of {} newcomers from new addresses registered, the slowest in {:.3f} s\n",
        kAddresses, Seconds(crowdTook), registered.load(), kRetrying, retried.load(), retriesTaken.load(), newcomers,
        kNewcomers, Seconds(slowest));
    EXPECT_EQ(registered, kAddresses);
    EXPECT_EQ(retriesTaken, 0);
    EXPECT_EQ(newcomers, kNewcomers);
}

TEST_F(AccountsFloodTest, PlayersBehindOneRouterRegisterAndAKnownDeviceAlwaysGetsItsAccount) {
    constexpr int kPlayers = 16;
    StartServers();
    client.emplace(servers->Url(), kDevice);
    const int port = MasterPort();
    for (int player = 0; player < kPlayers; ++player) {
        EXPECT_TRUE(IsRegistered(RegisterFrom("127.0.4.1", port, *client, fmt::format("player-{}", player)))) << player;
    }
    const std::optional<Answer> oneMore = RegisterFrom("127.0.4.1", port, *client, "one-more");
    ASSERT_TRUE(oneMore);
    EXPECT_EQ(oneMore->status, wire::kStatusFailed) << "the client shows its description as a toast";
    const std::optional<Answer> again = RegisterFrom("127.0.4.1", port, *client, "player-3");
    EXPECT_TRUE(IsRegistered(again)) << "a device that has an account makes none";
    EXPECT_TRUE(IsRegistered(RegisterFrom("127.0.4.2", port, *client, "next-door")));
}

TEST(AddressQuotaTest, GivesABurstThenAFewAMinuteAndRemembersFewAddresses) {
    constexpr int kBurst = 16;
    constexpr double kPerMinute = 4;
    constexpr std::size_t kRemembered = 8;
    AddressQuota quota(kBurst, kPerMinute, kRemembered);
    const Clock::time_point start = Clock::now();
    for (int taken = 0; taken < kBurst; ++taken) {
        EXPECT_TRUE(quota.Take("a", start));
    }
    const std::pair<Clock::duration, bool> later[] = {{0s, false}, {14s, false}, {15s, true}, {16s, false}};
    for (const auto& [after, isGiven] : later) {
        EXPECT_EQ(quota.Take("a", start + after), isGiven) << Seconds(after);
        EXPECT_TRUE(quota.Take("b", start + after)) << "another address has a share of its own";
    }

    for (int address = 0; address < 1000; ++address) {
        quota.Take(fmt::format("10.0.{}.{}", address / 256, address % 256), start + 20s);
    }
    EXPECT_LE(quota.Followed(), kRemembered);
}

// The table that the attack filled: a hundred thousand addresses that have registered once, at the slowest
// pace, and keep trying. Each newcomer still has its burst, and what they all hold is a few megabytes.
TEST(AddressQuotaTest, ANewAddressHasItsOwnBurstHoweverManyOthersHaveUsedTheirs) {
    constexpr int kAddresses = 100'000;
    constexpr int kRetrying = 4096;
    constexpr int kNewcomers = 10;
    constexpr std::size_t kMostBytesEach = 64;
    const auto address = [](int index) {
        return fmt::format("10.{}.{}.{}", index >> 16, (index >> 8) & 255, index & 255);
    };
    const std::size_t before = HeapInUse();
    AddressQuota quota(1, 0.01);
    const Clock::time_point start = Clock::now();
    int registered = 0;
    for (int index = 0; index < kAddresses; ++index) {
        registered += quota.Take(address(index), start) ? 1 : 0;
    }
    const std::size_t held = HeapInUse() - before;
    int retried = 0;
    for (int index = kAddresses - kRetrying; index < kAddresses; ++index) {
        retried += quota.Take(address(index), start + 20s) ? 1 : 0;
    }
    int newcomers = 0;
    for (int index = 0; index < kNewcomers; ++index) {
        newcomers += quota.Take(fmt::format("10.200.0.{}", index), start + 20s) ? 1 : 0;
    }
    fmt::print("{} addresses that registered once are followed in {:.1f} MiB, {:.0f} bytes each\n", quota.Followed(),
               static_cast<double>(held) / (1024 * 1024), static_cast<double>(held) / kAddresses);
    EXPECT_EQ(registered, kAddresses);
    EXPECT_EQ(retried, 0);
    EXPECT_EQ(newcomers, kNewcomers) << "whatever the others did";
    EXPECT_EQ(quota.Followed(), static_cast<std::size_t>(kAddresses + kNewcomers));
    EXPECT_LT(held, kAddresses * kMostBytesEach);
}

// A stranger with more addresses than it follows makes no more than those it follows would, and one more share.
TEST(AddressQuotaTest, BeyondTheAddressesThatItFollowsAllNewcomersShareOneShare) {
    constexpr int kBurst = 16;
    constexpr double kPerMinute = 4;
    constexpr int kFollowed = 8;
    AddressQuota quota(kBurst, kPerMinute, kFollowed);
    const Clock::time_point start = Clock::now();
    const auto takeAll = [&](int first, int last, Clock::time_point now) {
        int taken = 0;
        for (int address = first; address < last; ++address) {
            for (int attempt = 0; attempt < kBurst; ++attempt) {
                taken += quota.Take(fmt::format("10.1.0.{}", address), now) ? 1 : 0;
            }
        }
        return taken;
    };
    EXPECT_EQ(takeAll(0, kFollowed, start), kFollowed * kBurst) << "each has its own burst";
    EXPECT_EQ(takeAll(kFollowed, 100, start), kBurst) << "the others share one";
    EXPECT_EQ(takeAll(0, 100, start + 1min), (kFollowed + 1) * static_cast<int>(kPerMinute)) << "what a minute gives";
    EXPECT_EQ(quota.Followed(), static_cast<std::size_t>(kFollowed));

    const Clock::time_point whole = start + 10min;
    EXPECT_EQ(takeAll(100, 101, whole), kBurst) << "once the shares have come back, a newcomer has its own";
    EXPECT_EQ(quota.Followed(), 1U) << "and those whose share came back are forgotten";
}

TEST(AccountsTest, FindsAnAccountByItsTextsAsTheyChange) {
    const Content content;
    const std::set<int> online;
    Accounts accounts;
    accounts.Put({.id = 1, .passport = "p1", .name = "twin"});
    accounts.Put({.id = 2, .passport = "p2", .name = "twin"});
    Account renamed = *accounts.Find(2);
    renamed.name = "solo";
    accounts.Put(renamed);
    Transaction world{accounts, content, {}, 0, online};
    EXPECT_EQ(world.FindBy(&Account::name, "twin")->id, 1);
    EXPECT_EQ(world.FindBy(&Account::name, "solo")->id, 2);
    EXPECT_EQ(world.FindBy(&Account::passport, "p2")->id, 2);
    EXPECT_EQ(world.FindBy(&Account::passport, ""), nullptr);

    // What the transaction has changed hides what is stored.
    world.Edit(1).account.name = "changed";
    EXPECT_EQ(world.FindBy(&Account::name, "twin"), nullptr);
    EXPECT_EQ(world.FindBy(&Account::name, "changed")->id, 1);
}

// What a scan of every account, as the transaction has them, answers.
struct Scan {
    std::vector<const Account*> all;

    explicit Scan(const Transaction& world) {
        for (int id = 0; id <= world.stored.LastId(); ++id) {
            if (world.stored.Find(id)) {
                all.push_back(world.Find(id));
            }
        }
    }

    std::vector<std::pair<std::string, int>> NamesHolding(const std::string& text, std::size_t most) const {
        std::vector<std::pair<std::string, int>> found;
        for (const Account* account : all) {
            std::vector<std::string> parts = NameParts(account->name);
            std::erase_if(parts, [&](const std::string& part) { return !part.starts_with(text); });
            if (!parts.empty()) {
                found.emplace_back(std::ranges::min(parts), account->id);
            }
        }
        std::ranges::sort(found);
        found.resize(std::min(found.size(), most));
        return found;
    }

    std::vector<std::pair<int, int>> Ranking() const {
        std::vector<std::pair<int, int>> ranking;
        for (const Account* account : all) {
            ranking.emplace_back(-StarsOf(*account), account->id);
        }
        std::ranges::sort(ranking);
        return ranking;
    }
};

std::vector<std::pair<int, int>> AsPairs(const std::vector<Accounts::Rank>& ranks) {
    std::vector<std::pair<int, int>> pairs;
    for (const Accounts::Rank& rank : ranks) {
        pairs.emplace_back(-rank.stars, rank.id);
    }
    return pairs;
}

// Accounts made, renamed, winning and losing stars at random, and edited by a transaction that is not stored: the
// indexes answer as a scan would.
TEST(AccountsTest, SearchesRanksAndDrawsAsAScanOfEveryAccountWould) {
    const Content content;
    const std::set<int> online;
    std::mt19937 dice(7);
    const auto roll = [&](int most) { return std::uniform_int_distribution(0, most)(dice); };
    const std::string syllables[] = {"海", "豚", "a", "ab", "b", "鱼"};
    const auto name = [&] {
        std::string made;
        for (int count = roll(4); count >= 0; --count) {
            made += syllables[roll(std::size(syllables) - 1)];
        }
        return made;
    };
    Accounts accounts;
    for (int change = 0; change < 3000; ++change) {
        Account account{.id = 1 + roll(299)};
        if (const Account* stored = accounts.Find(account.id)) {
            account = *stored;
        }
        account.name = roll(5) == 0 ? "" : name();
        account.levels.resize(roll(6), LevelResult{.stars = roll(3)});
        accounts.Put(account);
    }
    Transaction world{accounts, content, {}, 0, online};
    for (int edit = 0; edit < 5; ++edit) {
        Account& edited = world.Edit(accounts.NthBesides(roll(static_cast<int>(accounts.Count()) - 1), {})).account;
        edited.name = name();
        edited.levels.assign(roll(6), LevelResult{.stars = 3});
    }
    world.AddAccount().account.name = "海豚";

    const Scan scan(world);
    for (const std::string text : {"", "海", "海豚", "ab", "b海", "豚鱼a", "x"}) {
        for (const std::size_t most : {1, 10, 1000}) {
            EXPECT_EQ(world.NamesHolding(text, most), scan.NamesHolding(text, most)) << text << " " << most;
        }
    }
    const std::vector<std::pair<int, int>> ranking = scan.Ranking();
    EXPECT_EQ(AsPairs(world.Best(1000)), ranking);
    EXPECT_EQ(AsPairs(world.Best(7)), std::vector(ranking.begin(), ranking.begin() + 7));
    for (std::size_t place = 0; place < ranking.size(); ++place) {
        EXPECT_EQ(world.Ahead(ranking[place].second), place) << ranking[place].second;
    }

    const std::vector<int> besides = {0, 3, 4, 50, 51, 52, 299, 300, 301};
    std::vector<int> left;
    for (const Account* account : scan.all) {
        if (!Contains(besides, account->id)) {
            left.push_back(account->id);
        }
    }
    ASSERT_EQ(accounts.CountBesides(besides), left.size());
    for (std::size_t nth = 0; nth < left.size(); ++nth) {
        EXPECT_EQ(accounts.NthBesides(nth, besides), left[nth]) << nth;
    }
}

// The sanitizers make storing and reading each account many times slower, so under them the test has fewer, to stay
// short; the cost that it looks for would still be five times what it is with ten.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kManyAccounts = 20'000;
#else
constexpr int kManyAccounts = 100'000;
#endif

// A realm of so many accounts, how long each player took to register and log in there, and how long the master took to
// find him by his passport, which changes nothing and so writes nothing: all that costs beyond its exchange is finding.
struct TimedRealm {
    explicit TimedRealm(int accounts) : accounts(accounts) {
        StoreAccounts(data.Path(), accounts);
        const Clock::time_point start = Clock::now();
        servers.emplace(ServerOptions{.dataFolder = data.Path(), .seed = 1, .pushesOnTime = false});
        started = Clock::now() - start;
    }

    void Join(const std::string& device) {
        const Clock::time_point start = Clock::now();
        TestClient newcomer(servers->Url(), device);
        EXPECT_FALSE(newcomer.LogIn().Text("UserID").empty());
        times.push_back(Clock::now() - start);
        const Clock::time_point asked = Clock::now();
        EXPECT_NE(newcomer.AskMaster(MS_GetDivideServerIP, {{"Pid", newcomer.passport}}).Text("ServerIP"), "NoRecord");
        lookups.push_back(Clock::now() - asked);
    }

    // The middle one, which a stray slow write to the disk does not move.
    Clock::duration Typical() {
        std::ranges::sort(times);
        fmt::print(
            "with {} accounts: started in {:.3f} s; a player registered and logged in in {:.1f} ms, at most "
            "{:.1f} ms\n",
            accounts, Seconds(started), Seconds(times[times.size() / 2]) * 1000, Seconds(times.back()) * 1000);
        return times[times.size() / 2];
    }

    int accounts;
    TemporaryFolder data;
    std::optional<LocalServers> servers;
    Clock::duration started{};
    std::vector<Clock::duration> times;
    std::vector<Clock::duration> lookups;
};

// The players take turns on the two realms, so that whatever else the machine does slows both alike, and the middle
// time of each, which a few stalls do not move, is held to the other's.
TEST_F(AccountsFloodTest, RegisteringAndLoggingInCostTheSameWithManyAccounts) {
    constexpr int kPlayers = 15;
    TimedRealm few(10);
    TimedRealm many(kManyAccounts);
    for (int player = 0; player < kPlayers; ++player) {
        few.Join(fmt::format("newcomer-{}", player));
        many.Join(fmt::format("newcomer-{}", player));
    }
    EXPECT_LT(many.Typical(), 3 * few.Typical());
    fmt::print("a player was found by his passport in {:.2f} ms with {} accounts, and in {:.2f} ms with {}\n",
               Seconds(Median(many.lookups)) * 1000, many.accounts, Seconds(Median(few.lookups)) * 1000, few.accounts);
    EXPECT_LT(Median(many.lookups), 3 * Median(few.lookups));
}

// A request that looks among all the players, and what readies the player to ask it again.
struct WideRequest {
    const char* what;
    int id;
    ActionParam values;
    std::function<void(Account&)> ready;
};

std::vector<WideRequest> WideRequests(const Account& player) {
    const auto newCall = [](Account& account) { account.call = {}; };
    const auto call = [&](int type) {
        return ActionParam{{"CallType", type}, {"FishId", player.fish.front().id}, {"ReproductionId", 1}};
    };
    return {
        {"a search that many names match", BS_Search_Friend_Message, {{"FindCondition", "player-1"}}, {}},
        {"a search that no name matches", BS_Search_Friend_Message, {{"FindCondition", "nobody"}}, {}},
        {"recommended players", BS_Update_Recommend_Friend_Message, {}, {}},
        {"the ranking of all players", BS_ReceiveRankingList_Global, {}, {}},
        {"a call with anyone", BS_FishCallMatchType, call(2), newCall},
        {"a call with a friend", BS_FishCallMatchType, call(1), newCall},
    };
}

// The requests take turns on the two realms, as the players above do.
TEST_F(AccountsFloodTest, RequestsThatLookAmongAllPlayersCostTheSameWithManyAccounts) {
    constexpr int kTimes = 15;
    // Enough that a search which many names match fills its reply here too, so that both realms send the same.
    TimedRealm few(100);
    TimedRealm many(kManyAccounts);
    const std::array realms{&few, &many};
    std::vector<TestClient> players;
    for (TimedRealm* realm : realms) {
        realm->servers->PrepareAccount("asker", AccountPreset::Named("midgame"));
        players.emplace_back(realm->servers->Url(), "asker").LogIn();
        players.back().Sync();
    }
    for (const WideRequest& request : WideRequests(few.servers->ReadAccount("asker"))) {
        std::array<std::vector<Clock::duration>, 2> times;
        for (int time = 0; time < kTimes; ++time) {
            for (std::size_t realm = 0; realm < realms.size(); ++realm) {
                if (request.ready) {
                    realms[realm]->servers->EditAccount("asker", request.ready);
                }
                const Clock::time_point start = Clock::now();
                const Answer answer = players[realm].Ask(request.id, request.values);
                times[realm].push_back(Clock::now() - start);
                EXPECT_EQ(answer.status, 0) << request.what;
            }
        }
        for (auto& each : times) {
            std::ranges::sort(each);
        }
        const Clock::duration typicalFew = times[0][kTimes / 2];
        const Clock::duration typicalMany = times[1][kTimes / 2];
        fmt::print("{}: {:.2f} ms with {} accounts, {:.2f} ms with {}, at most {:.2f} ms\n", request.what,
                   Seconds(typicalFew) * 1000, few.accounts, Seconds(typicalMany) * 1000, many.accounts,
                   Seconds(times[1].back()) * 1000);
        EXPECT_LT(typicalMany, 3 * typicalFew) << request.what;
    }
}

}  // namespace
}  // namespace marlune::server
