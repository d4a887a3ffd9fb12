// The designers' tables as the servers hold them. The realm reads them under its lock, but a const content is meant to
// be read from any thread.
#include <gtest/gtest.h>
#include <ctime>
#include <functional>
#include <latch>
#include <thread>

#include "engine/resource/Files.h"
#include "playtest/TemporaryFolder.h"
#include "server/model/Content.h"
#include "support/ErrorWatch.h"

namespace marlune::server {
namespace {

// Every lookup that a request can make of rows that no one has asked for yet, from several threads at once.
TEST(ContentTest, ReadersOnManyThreadsAtOnceFindEveryRow) {
    constexpr int kReaders = 8;
    const Content content;
    std::atomic<int> found = 0;
    std::atomic<int> missing = 0;
    std::latch start(kReaders);
    const auto read = [&](int reader) {
        start.arrive_and_wait();
        for (int step = 0; step < content.LastLevel(); ++step) {
            const int level = (step * (reader + 1)) % content.LastLevel() + 1;
            try {
                const int kind = std::next(content.fishKinds.begin(), level % content.fishKinds.size())->first;
                found += content.Level(level).LevelID == level && content.Layout(level).LevelID == level &&
                         content.PropKind(kFishScaleBase + kind).RelateOtherId == kind &&
                         content.Rarity(content.FishKind(kind).RareRatioLevel).RareRatioLevel > 0 &&
                         content.Formulas().GetFishExpValue(level) > 0;
            } catch (const ContentError&) {
                ++missing;
            }
        }
    };
    std::vector<std::jthread> readers;
    for (int reader = 0; reader < kReaders; ++reader) {
        readers.emplace_back(read, reader);
    }
    readers.clear();
    EXPECT_EQ(std::pair(found.load(), missing.load()), std::pair(kReaders * content.LastLevel(), 0));
}

double ProcessorMilliseconds(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

// The game starts its servers before its first screen, so what making the content costs holds up every start. The
// levels' layouts are most of what the tables hold, and a game plays only some levels: reading them all at the start
// cost more than all the other tables together, so the content took longer to make than they alone take to read.
// Processor time on this thread, the least of a few tries, keeps a busy machine out of it.
TEST(ContentTest, StartsWithoutReadingEveryLevelsLayout) {
    constexpr int kTries = 3;
    double making = std::numeric_limits<double>::infinity();
    double readingLayouts = making;
    int lastLevel = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        making = std::min(making, ProcessorMilliseconds([&] { lastLevel = Content().LastLevel(); }));
        readingLayouts = std::min(readingLayouts, ProcessorMilliseconds([&] {
                                      const LevelData files(DataSource::PackagedOnly);
                                      for (int level = 1; level <= lastLevel; ++level) {
                                          ASSERT_TRUE(files.ReadLevelLayoutInfo(level)) << level;
                                      }
                                  }));
    }
    EXPECT_LT(making, readingLayouts) << "making the content took " << making << " ms, reading the layouts "
                                      << readingLayouts;

    const Content content;
    EXPECT_EQ(content.Layout(lastLevel).LevelID, lastLevel);
    EXPECT_EQ(&content.Layout(lastLevel), &content.Layout(lastLevel));
    EXPECT_THROW(content.Layout(lastLevel + 1), ContentError);
    EXPECT_THROW(content.Layout(0), ContentError);
}

// The servers take each row of a table for the one that its file is named for: they would grant or charge prop 12 as
// the row in its file says, and record a win on the level that its rules name. A package that holds a row under another
// row's name, or a file named for no row, is refused at the start with the file's name, as a missing row is.
TEST(ContentTest, APackageRowUnderAnotherNameStopsTheStart) {
    const struct {
        const char* file;
        const char* text;
        const char* error;
    } cases[] = {
        {"PropData/PropBaseInfo_12.txt", R"({"PropTypeId": 13})", "PropBaseInfo_12 failled"},
        {"FishTankData/FishTankBaseInfo_1.txt", R"({"UnlockValue": [0, 0]})", "FishTankBaseInfo_1 failled"},
        {"GuideData/GuideBaseInfo_4.txt", R"({"GuideId": 1})", "GuideBaseInfo_4 failled"},
        {"AccessoryData/AccessoryBaseInfo_1.txt", R"([{"AccessoryId": 21}])", "AccessoryBaseInfo_1 failled"},
        {"FishTankData/FishTankBaseInfo_1 (copy).txt", R"({"ID": 1, "UnlockValue": [0, 0]})", nullptr},
    };
    for (const auto& [file, text, error] : cases) {
        SCOPED_TRACE(file);
        ErrorWatch errors;
        const TemporaryFolder package;
        WriteFile(package.Path() / "GameData" / file, text);
        Resources::AddFolder(package.Path());
        try {
            const Content content;
            ADD_FAILURE() << "the content was made";
        } catch (const ContentError& refusal) {
            EXPECT_NE(std::string(refusal.what()).find(error ? "has no row" : file), std::string::npos)
                << refusal.what();
        }
        if (error) {
            EXPECT_EQ(errors.Take("is damaged and counts as missing"), 1);
            EXPECT_EQ(errors.Take(error), 1);
        }
    }
    EXPECT_EQ(Content().PropKind(12).PropTypeId, 12);
}

}  // namespace
}  // namespace marlune::server
