// What the server answers is on the disk first, in the order of its commits, and what the disk refuses is neither
// answered as done nor kept in memory.
#include <fmt/format.h>

#include "server/ServerFixture.h"
#include "server/TestDisk.h"
#include "server/model/DiskWriter.h"

namespace marlune::server {
namespace {

class DurableWritesTest : public ServerFixture {
protected:
    int Icon() { return State().icon; }
    Answer ChangeIcon(int icon) { return Ask(BS_ModifyHeadIcon, {{"HeadIcon", std::to_string(icon)}}); }
};

// The disk is slow, and fails as soon as the reply has come, as if the machine stopped there: the change is kept only
// if it was on the disk before it was answered.
TEST_F(DurableWritesTest, AChangeIsAnsweredOnlyOnceItIsOnTheDisk) {
    Play("new");
    const int icon = Icon() == 2 ? 3 : 2;
    {
        const TestDisk disk;
        TestDisk::delay = 20ms;
        EXPECT_EQ(ChangeIcon(icon).status, 0);
        TestDisk::writesLeft = 0;
        client.reset();
        servers.reset();
    }
    errors.Take("storing the accounts");
    StartServers();
    EXPECT_EQ(Icon(), icon);
}

TEST_F(DurableWritesTest, AWriteThatFailsIsAnsweredAsAFailureAndTheMemoryKeepsWhatTheDiskHas) {
    Play("new");
    const int icon = Icon();
    const int changed = icon == 2 ? 3 : 2;
    std::optional<TestDisk> disk(std::in_place);
    TestDisk::writesLeft = 0;
    const Answer refused = ChangeIcon(changed);
    EXPECT_EQ(refused.status, 10000);
    EXPECT_TRUE(refused.pushes.empty());
    EXPECT_EQ(Icon(), icon);
    EXPECT_EQ(client->AskMaster(MS_Regist, {{"DeviceID", "another"}}).status, 10000);
    EXPECT_EQ(client->AskMaster(MS_CheckUserIsRegister, {{"DeviceID", "another"}}).Result(), 0)
        << "an account that the disk did not take is not there";
    EXPECT_GE(errors.Take("storing the accounts"), 2);
    EXPECT_EQ(errors.Take("did not store the change"), 1);

    // The disk is back, and the next change is tried afresh.
    TestDisk::writesLeft = -1;
    EXPECT_EQ(ChangeIcon(changed).status, 0);
    EXPECT_EQ(Icon(), changed);
    EXPECT_EQ(client->AskMaster(MS_CheckUserIsRegister, {{"DeviceID", "another"}}).Result(), 0);
    disk.reset();
    client.reset();
    servers.reset();
    StartServers();
    EXPECT_EQ(Icon(), changed);
    TestClient another(servers->Url(), "another");
    EXPECT_EQ(another.LogIn().status, 0);
}

// Another player's change is in memory, on its way to a slow disk that then refuses it. A reply that shows that player
// must wait for the change, and so is answered as a failure, rather than show what the disk never had.
TEST_F(DurableWritesTest, AReplyThatShowsAnotherPlayerWaitsForHisChangesToBeStored) {
    static constexpr const char* kRenamed = "改名的小丑鱼";
    const struct {
        const char* name;
        int request;
        ActionParam values;
    } cases[] = {
        {"a search", BS_Search_Friend_Message, {{"FindCondition", "改名的小丑"}}},
        {"the friends", BS_UserFriendInfo, {{"JsonFriendInfoChange", "[]"}}},
        {"the ranking", BS_ReceiveRankingList_Global, {}},
    };
    Play("midgame friends=0");
    TestClient other(servers->Url(), "another");
    other.LogIn();
    const int mine = State().id;
    servers->EditAccount("another", [&](Account& account) {
        account.friends.push_back({.id = mine});
        account.levels.assign(60, {.stars = 3});
    });
    const int theirs = servers->ReadAccount("another").id;
    Edit([&](Account& account) { account.friends.push_back({.id = theirs}); });
    const std::string name = servers->ReadAccount("another").name;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        {
            const TestDisk disk;
            TestDisk::delay = 100ms;
            TestDisk::writesLeft = 0;
            other.Write(other.Frame(BS_ModifyNickName, {{"NickName", kRenamed}}));
            while (servers->ReadAccount("another").name != kRenamed) {
                std::this_thread::sleep_for(1ms);
            }
            const Answer shown = Ask(each.request, each.values);
            const bool showsRenamed = std::ranges::any_of(
                shown.List(), [](const ActionResult& row) { return row.Get<std::string>("NickName") == kRenamed; });
            EXPECT_FALSE(shown.status == 0 && showsRenamed) << "the reply showed a name that the disk did not take";
            std::optional<Answer> renamed = other.Read();
            while (renamed.value().msgId == 0) {
                renamed = other.Read();
            }
            EXPECT_EQ(renamed->status, wire::kStatusFailed);
        }
        EXPECT_EQ(servers->ReadAccount("another").name, name);
        errors.Take("storing the accounts");
    }
}

// A login whose write the disk refused, whether the login's own or an earlier change of the account that its reply
// shows, is answered as a failure, and the session is not logged in: its next request is told to log in again, as
// the game then does, and that login works.
TEST_F(DurableWritesTest, ALoginThatIsAnsweredAsAFailureLeavesTheSessionLoggedOut) {
    Play("new");
    for (const bool isOwnWrite : {true, false}) {
        SCOPED_TRACE(isOwnWrite ? "its own write" : "an earlier change");
        std::optional<TestClient> another;
        if (!isOwnWrite) {
            another.emplace(servers->Url(), kDevice);
        }
        TestClient& player = another ? *another : *client;
        {
            const TestDisk disk;
            TestDisk::writesLeft = 0;
            if (isOwnWrite) {
                Pass(1min);
            } else {
                TestDisk::delay = 100ms;
                const int icon = State().icon == 2 ? 3 : 2;
                client->Write(client->Frame(BS_ModifyHeadIcon, {{"HeadIcon", std::to_string(icon)}}));
                while (State().icon != icon) {
                    std::this_thread::sleep_for(1ms);
                }
            }
            EXPECT_EQ(player.LogIn().status, wire::kStatusFailed);
        }
        EXPECT_EQ(player.Sync().status, wire::kStatusSessionLost) << "a login that was told it failed is kept";
        EXPECT_EQ(player.LogIn().status, 0);
        EXPECT_EQ(player.Sync().status, 0);
        errors.Take("storing the accounts");
    }
}

// Commits that change one account or two come faster than the slow disk takes them, so that batches hold several, and
// the disk fails after so many writes. Whatever it kept must be what some first commits made, all of them, and none
// after.
TEST(DiskWriterTest, TheDiskHasTheFirstCommitsAndNoneAfterWhereverItStopped) {
    constexpr int kAccounts = 5;
    constexpr int kCommits = 60;
    for (const long writes : {0L, 2L, 5L, 9L, 14L, 20L, 30L, 45L, 1000L}) {
        SCOPED_TRACE(writes);
        ErrorWatch errors;
        TemporaryFolder folder;
        std::vector<Account> stored(kAccounts);
        {
            Storage storage(folder.Path());
            for (int index = 0; index < kAccounts; ++index) {
                stored[index].id = index + 1;
            }
            std::vector<const Account*> all;
            for (const Account& account : stored) {
                all.push_back(&account);
            }
            storage.Save(all);
            const TestDisk disk;
            TestDisk::delay = 1ms;
            TestDisk::writesLeft = writes;
            std::mutex lock;
            std::condition_variable told;
            DiskWriter::Sequence done = 0;
            std::optional<DiskWriter> writer;
            writer.emplace(storage, std::size_t(1) << 30,
                           DiskWriter::Handlers{.stored =
                                                    [&](DiskWriter::Sequence upTo) {
                                                        const std::lock_guard guard(lock);
                                                        done = upTo;
                                                        told.notify_all();
                                                    },
                                                .failed =
                                                    [&](std::exception_ptr) {
                                                        const std::lock_guard guard(lock);
                                                        done = writer->Discard().first;
                                                        told.notify_all();
                                                    }});
            std::vector<Account> accounts = stored;
            for (int commit = 1; commit <= kCommits; ++commit) {
                const std::lock_guard guard(lock);
                std::vector<DiskWriter::Change> changes;
                const std::vector<Account> before = accounts;
                for (const int index : {commit % kAccounts, (commit * 3) % kAccounts}) {
                    accounts[index].coins = commit;
                }
                for (int index = 0; index < kAccounts; ++index) {
                    if (accounts[index] != before[index]) {
                        changes.push_back({&before[index], accounts[index]});
                    }
                }
                writer->Queue(changes);
                std::this_thread::sleep_for(500us);
            }
            std::unique_lock waiting(lock);
            told.wait(waiting, [&] { return done == kCommits; });
        }
        const std::vector<Account> kept = Storage(folder.Path()).LoadAll();
        ASSERT_EQ(kept.size(), std::size_t(kAccounts));
        int first = kCommits;
        bool isPrefix = false;
        for (int prefix = 0; prefix <= kCommits && !isPrefix; ++prefix) {
            isPrefix = true;
            for (int index = 0; index < kAccounts; ++index) {
                int coins = 0;
                for (int commit = 1; commit <= prefix; ++commit) {
                    if (index == commit % kAccounts || index == (commit * 3) % kAccounts) {
                        coins = commit;
                    }
                }
                isPrefix = isPrefix && kept[index].coins == coins;
            }
            first = prefix;
        }
        EXPECT_TRUE(isPrefix) << "the disk holds what no first commits made";
        fmt::print("With {} writes let through, the disk kept the first {} commits\n", writes, first);
        if (writes >= 1000) {
            EXPECT_EQ(first, kCommits);
        }
        errors.Take("storing the accounts");
    }
}

}  // namespace
}  // namespace marlune::server
