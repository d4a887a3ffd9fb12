#include <sys/stat.h>

#include "core/log/FileAppender.h"
#include "data/player/UserDataRoot.h"
#include "engine/device/Device.h"
#include "engine/resource/Files.h"
#include "engine/resource/FolderLock.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

namespace fs = std::filesystem;

constexpr int kKept = 6;
constexpr std::size_t kDeepNesting = 100000;
constexpr std::size_t kStorageKeySize = 32;

// One of the files that the game keeps in the player's folder, and how the game uses it.
struct KeptFile {
    std::string name;
    fs::path file;
    // The damages after which the file is still sound for its reader, which then logs none.
    std::vector<std::string> soundAfter;
    // Whether what the file gives before it is used is what a missing file gives; empty for a file that is not read.
    std::function<bool()> readsAsMissing;
    std::function<void()> use;
    // After a restart: whether what `use` kept is there.
    std::function<bool()> hasKept;
};

struct Damage {
    std::string name;
    std::function<void(const fs::path&)> apply;
};

void Replace(const fs::path& file, const std::string& bytes) {
    fs::remove_all(file);
    WriteFile(file, bytes);
}

class DamagedFiles : public EngineTest {
protected:
    static UserGuideInfo& Guide() { return *UserDataRoot::Instance().GetUserGuideData().GetUserGuideInfo(); }

    std::vector<KeptFile> KeptFiles() {
        const fs::path folder = dataFolder.Path();
        const auto keyKept = std::make_shared<std::string>();
        return {
            {"a store",
             folder / "GameData/UserData/UserGuideInfo.bytes",
             {},
             [] { return Guide().CurrGuideProcess == 0; },
             [] {
                 Guide().CurrGuideProcess = kKept;
                 Guide().LastModifyTime = "1001";
                 UserDataRoot::Instance().SaveUserAllData();
             },
             [] { return Guide().CurrGuideProcess == kKept; }},
            {"the preferences",
             folder / "preferences.json",
             {"an int out of range"},
             [] { return Preferences::GetInt("kept", -1) == -1 && !Preferences::Has("kept"); },
             [] { Preferences::SetInt("kept", kKept); },
             [] { return Preferences::GetInt("kept") == kKept; }},
            {"the storage key",
             folder / "storage-key",
             {},
             [] { return Device::StorageKey().size() == kStorageKeySize; },
             [keyKept] { *keyKept = Device::StorageKey(); },
             [keyKept] { return Device::StorageKey() == *keyKept; }},
            {"the log",
             folder / "Log/game.log",
             // The log is only added to.
             {"cut short", "random bytes", "larger than any file", "nested too deeply", "another shape",
              "an int out of range", "invalid UTF-8"},
             {},
             [] {
                 QxLog::FileAppender log;
                 log.Log(QxLog::LogData::Make(LogType::Log, "kept line", LocalClock::Now()));
             },
             [file = folder / "Log/game.log"] {
                 return ReadFile(file).value_or("").find("kept line") != std::string::npos;
             }},
        };
    }

    static std::vector<Damage> Damages() {
        return {
            {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
            {"random bytes", [](const fs::path& file) { Replace(file, "\x93\x01\xFE{\x7F"); }},
            {"larger than any file", [](const fs::path& file) { fs::resize_file(file, kMaxFileSize + 1); }},
            {"a folder",
             [](const fs::path& file) {
                 fs::remove_all(file);
                 fs::create_directories(file / "inside");
             }},
            {"a pipe",
             [](const fs::path& file) {
                 fs::remove_all(file);
                 ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
             }},
            {"nested too deeply",
             [](const fs::path& file) {
                 Replace(file, "{\"kept\":" + std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']') + "}");
             }},
            {"another shape", [](const fs::path& file) { Replace(file, "[1, 2, 3]"); }},
            {"an int out of range", [](const fs::path& file) { Replace(file, R"({"kept": 9223372036854775808})"); }},
            {"invalid UTF-8", [](const fs::path& file) { Replace(file, "{\"kept\": \"\xFF\xFE\"}"); }},
        };
    }
};

// Each file is first made by the game, then damaged, then used as the game uses it, across two restarts: what it
// gives must be what a missing file gives, and what is kept afterwards must last, as it would have in place of a
// missing file.
TEST_F(DamagedFiles, CostNoMoreThanAMissingOne) {
    for (const Damage& damage : Damages()) {
        for (const KeptFile& kept : KeptFiles()) {
            SCOPED_TRACE(kept.name + " " + damage.name);
            fs::remove_all(dataFolder.Path());
            RestartEngine();
            kept.use();
            ASSERT_TRUE(fs::is_regular_file(kept.file));
            damage.apply(kept.file);
            RestartEngine();

            EXPECT_TRUE(!kept.readsAsMissing || kept.readsAsMissing());
            kept.use();
            RestartEngine();
            EXPECT_TRUE(kept.hasKept());
            const bool isSound = std::ranges::find(kept.soundAfter, damage.name) != kept.soundAfter.end();
            EXPECT_EQ(errors.Take("is damaged and counts as missing") > 0, !isSound);
            errors.Take("failled");
        }
    }
}

// Two games on one folder would write over each other's saves, and one could read the other's half-made key.
TEST_F(DamagedFiles, ASecondGameOnTheFolderIsRefusedAndChangesNothing) {
    Preferences::SetInt("kept", kKept);
    const auto listing = [&] {
        std::vector<fs::path> entries(fs::recursive_directory_iterator(dataFolder.Path()), {});
        std::ranges::sort(entries);
        return entries;
    };
    const std::vector<fs::path> before = listing();

    EXPECT_THROW(Engine({.dataFolder = dataFolder.Path()}), FolderInUse);
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(Device::PersistentFolder(), fs::absolute(dataFolder.Path()));
    EXPECT_EQ(Preferences::GetInt("kept"), kKept);
}

}  // namespace
}  // namespace marlune
