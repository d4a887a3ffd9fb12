// The designers' tables as the servers hold them. The realm reads them under its lock, but a const content is meant to
// be read from any thread.
#include <gtest/gtest.h>
#include <latch>
#include <thread>

#include "server/model/Content.h"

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

}  // namespace
}  // namespace marlune::server
