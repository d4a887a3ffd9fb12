// The accounts' file after a kill, a failing disk or a stray tool: it is checked at each start, and a damaged one is
// kept aside while the backup of the last good start takes its place.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include "engine/resource/Files.h"
#include "engine/resource/Resources.h"
#include "playtest/TemporaryFolder.h"
#include "server/TestDisk.h"
#include "server/model/Storage.h"
#include "support/ErrorWatch.h"

namespace marlune::server {
namespace {

namespace fs = std::filesystem;

// More than one page of the file, so that cutting it short loses some.
constexpr int kAccounts = 40;
constexpr std::uintmax_t kPage = 4096;

class StorageTest : public testing::Test {
protected:
    fs::path File() const { return folder.Path() / "accounts.db"; }
    fs::path Backup() const { return folder.Path() / "accounts-backup.db"; }
    fs::path Aside() const { return folder.Path() / "accounts-damaged-1.db"; }

    // One start of the server, which then gives every account these coins.
    void StartAndStore(int coins) {
        Storage storage(folder.Path());
        std::vector<Account> accounts(kAccounts);
        std::vector<const Account*> changed;
        for (int index = 0; index < kAccounts; ++index) {
            accounts[index].id = index + 1;
            accounts[index].coins = coins;
            changed.push_back(&accounts[index]);
        }
        storage.Save(changed);
    }

    // The coins of each stored account, from one more start.
    std::vector<int> StartAndLoad() {
        std::vector<int> coins;
        for (const Account& account : Storage(folder.Path()).LoadAll()) {
            coins.push_back(account.coins);
        }
        return coins;
    }

    ErrorWatch errors;
    TemporaryFolder folder;
};

struct Damage {
    const char* name;
    void (*spoil)(const fs::path& file);
};

const Damage kDamages[] = {
    {"cut short", [](const fs::path& file) { fs::resize_file(file, 2 * kPage); }},
    {"a flipped bit in a table",
     [](const fs::path& file) {
         // The first byte of the second page says what kind of page it is.
         std::string bytes = ReadFile(file).value();
         bytes[kPage] ^= 0x20;
         WriteFile(file, bytes);
     }},
    {"a flipped bit in an account",
     [](const fs::path& file) {
         std::string bytes = ReadFile(file).value();
         bytes.at(bytes.find("\"coins\"")) ^= 0x01;
         WriteFile(file, bytes);
     }},
    {"garbage", [](const fs::path& file) { WriteFile(file, std::string(3 * kPage, '#')); }},
    {"empty", [](const fs::path& file) { fs::resize_file(file, 0); }},
};

TEST_F(StorageTest, ADamagedFileIsKeptAsideAndTheBackupOfTheLastGoodStartTakesItsPlace) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(folder.Path());
        StartAndStore(100);
        StartAndStore(200);
        damage.spoil(File());
        const std::string damaged = ReadFile(File()).value();

        EXPECT_EQ(StartAndLoad(), std::vector<int>(kAccounts, 100));
        EXPECT_EQ(errors.Take("accounts-damaged-1.db. The backup of the last good start"), 1);
        EXPECT_EQ(ReadFile(Aside()), damaged);
        EXPECT_EQ(StartAndLoad(), std::vector<int>(kAccounts, 100));
    }
}

TEST_F(StorageTest, WithoutABackupADamagedFileIsKeptAsideAndANewOneBegun) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(folder.Path());
        StartAndStore(100);
        fs::remove(Backup());
        damage.spoil(File());
        const std::string damaged = ReadFile(File()).value();

        EXPECT_EQ(StartAndLoad(), std::vector<int>());
        EXPECT_EQ(errors.Take("there is no backup of it. The game begins anew, with a new account."), 1);
        EXPECT_EQ(ReadFile(Aside()), damaged);
    }
}

TEST_F(StorageTest, AMissingFileIsTakenFromTheBackupAndADamagedBackupIsKeptToo) {
    StartAndStore(100);
    StartAndStore(200);
    fs::remove(File());
    EXPECT_EQ(StartAndLoad(), std::vector<int>(kAccounts, 100));
    EXPECT_EQ(errors.Take("accounts.db is missing. The backup of the last good start"), 1);

    fs::resize_file(File(), 0);
    WriteFile(Backup(), "not a database");
    EXPECT_EQ(StartAndLoad(), std::vector<int>());
    EXPECT_EQ(errors.Take("its backup is damaged too (file is not a database) and is kept as"), 1);
    EXPECT_EQ(ReadFile(folder.Path() / "accounts-backup-damaged-1.db"), "not a database");
    EXPECT_EQ(ReadFile(Aside()), "");
}

// The slow disk of the flood tests tells when each transaction went in: once for each, however many pages it wrote,
// and not for one that the disk refused.
TEST_F(StorageTest, TheTestDiskNotesEachTransactionOnceWhenItsCommitIsWritten) {
    using Clock = TestDisk::Clock;
    Storage storage(folder.Path());
    std::vector<Account> accounts(kAccounts);
    std::vector<const Account*> all;
    for (int index = 0; index < kAccounts; ++index) {
        accounts[index].id = index + 1;
        all.push_back(&accounts[index]);
    }
    const TestDisk disk;
    const Clock::time_point start = Clock::now();
    storage.Save(all);
    const Clock::time_point between = Clock::now();
    storage.Save({all.front()});
    const Clock::time_point end = Clock::now();
    TestDisk::writesLeft = 0;
    EXPECT_ANY_THROW(storage.Save({all.back()}));
    const std::vector<Clock::time_point> commits = disk.Commits();
    ASSERT_EQ(commits.size(), 2);
    EXPECT_TRUE(start < commits[0] && commits[0] < between);
    EXPECT_TRUE(between < commits[1] && commits[1] < end);
}

// A first start on a full disk fails, and leaves no empty file that the next start would take for a damaged one.
TEST_F(StorageTest, AFirstStartOnAFullDiskLeavesNothingBehind) {
    {
        const TestDisk disk;
        TestDisk::writesLeft = 0;
        EXPECT_ANY_THROW(Storage{folder.Path()});
    }
    for (const fs::path& file : fs::directory_iterator(folder.Path())) {
        EXPECT_FALSE(file.filename().string().starts_with("accounts")) << file;
    }
    StartAndStore(7);
    EXPECT_EQ(StartAndLoad(), std::vector<int>(kAccounts, 7));
    EXPECT_FALSE(fs::exists(Aside()));
}

TEST_F(StorageTest, AFileInUseIsNoDamageAndStaysWhereItIs) {
    StartAndStore(100);
    const Storage running(folder.Path());
    EXPECT_THROW(Storage{folder.Path()}, FolderInUse);
    EXPECT_FALSE(fs::exists(Aside()));
}

// The server as a program of its own on the folder, with what it prints.
struct Start {
    explicit Start(const fs::path& folder)
        : output(popen(fmt::format("echo $$; exec '{}' --port 0 --data-dir '{}' 2>&1",
                                   (Resources::InstallFolder() / "bin/marlune-server").string(), folder.string())
                           .c_str(),
                       "r"),
                 pclose) {}

    std::string ReadLine() const {
        char line[1000] = {};
        return std::fgets(line, sizeof line, output.get()) ? line : "";
    }

    // How the program ended.
    int Exit() {
        const int status = pclose(output.release());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::unique_ptr<FILE, int (*)(FILE*)> output;
};

TEST_F(StorageTest, OfTwoServersStartedAtOnceOnOneEmptyFolderOneRunsAndTheOtherSaysWhyItCannot) {
    constexpr int kTries = 6;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        SCOPED_TRACE(attempt);
        fs::remove_all(folder.Path());
        std::array starts{Start(folder.Path()), Start(folder.Path())};
        // Each says what became of it while the other may still be running.
        std::vector<std::pair<int, std::string>> said;
        for (const Start& start : starts) {
            const int process = std::stoi(start.ReadLine());
            said.emplace_back(process, start.ReadLine());
        }
        std::vector<std::string> refusals;
        for (int index = 0; index < std::ssize(starts); ++index) {
            const auto& [process, line] = said[index];
            if (line.starts_with("listening on ")) {
                kill(process, SIGTERM);
                EXPECT_EQ(starts[index].Exit(), 0);
            } else {
                refusals.push_back(line);
                EXPECT_EQ(starts[index].Exit(), 1);
            }
        }
        ASSERT_EQ(refusals.size(), 1U);
        const std::string says =
            fmt::format("The data folder {} is in use by another game or server", folder.Path().string());
        EXPECT_NE(refusals[0].find(says), std::string::npos) << refusals[0];
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
        }
    }
    EXPECT_EQ(StartAndLoad(), std::vector<int>()) << "the folder is free again, and its file sound";
}

}  // namespace
}  // namespace marlune::server
