// The accounts' file after a kill, a failing disk or a stray tool: it is checked at each start, and a damaged one is
// kept aside while the backup of the last good start takes its place.
#include <gtest/gtest.h>

#include "engine/resource/Files.h"
#include "playtest/TemporaryFolder.h"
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

TEST_F(StorageTest, AFileInUseIsNoDamageAndStaysWhereItIs) {
    StartAndStore(100);
    const Storage running(folder.Path());
    EXPECT_THROW(Storage{folder.Path()}, std::runtime_error);
    EXPECT_FALSE(fs::exists(Aside()));
}

}  // namespace
}  // namespace marlune::server
