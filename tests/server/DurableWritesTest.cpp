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
