// The bot plays each of the game's levels once. A hang or a logged error fails the trial by itself.
#include <gtest/gtest.h>

#include "engine/base/Time.h"
#include "playtest/LevelTrial.h"

namespace marlune {
namespace {

constexpr int kLevels = 60;
constexpr int kLevelsPerCase = 5;

class EveryLevelTest : public testing::TestWithParam<int> {};

TEST_P(EveryLevelTest, PlaysToItsResultScreen) {
    LevelTrial trial({});
    for (int level = GetParam(); level < GetParam() + kLevelsPerCase; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelOutcome outcome = trial.Play(level);
        EXPECT_GT(outcome.score, 0);
        EXPECT_GT(outcome.spent, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(From, EveryLevelTest, testing::Range(1, kLevels + 1, kLevelsPerCase),
                         testing::PrintToStringParamName());

TEST(FirstLevelTest, IsWonWithinAMinute) {
    LevelTrial trial({});
    EXPECT_TRUE(trial.Play(1).isWon);
    EXPECT_LT(Time::RealTime(), 60);
}

}  // namespace
}  // namespace marlune
