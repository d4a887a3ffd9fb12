/*
 * Checks two rules as plain functions, without starting the game: when a fish strikes back as a
 * share falls, and how a score turns into stars and a bar fill. Both tests walk a table of inputs
 * against expected results.
 */
#include <gtest/gtest.h>

#include "level/rules/CounterAttacks.h"
#include "level/topbar/StarProgress.h"

namespace marlune {
namespace {

using Stage = AllEnum::FishFeedbackType;
using enum AllEnum::FishFeedbackType;

TEST(CounterAttacks, RarerFishStrikeMoreOftenAndSkippedStagesDoNotFollow) {
    const std::vector<float> steadily{0.8f, 0.75f, 0.6f, 0.5f, 0.3f, 0.25f, 0};
    // The shares are fed in order. A share that jumps past several stages brings one strike, at
    // the furthest stage reached: a boss that is first seen at 0.2 strikes with FFBT_OneThird, and
    // the two earlier stages are lost.
    const struct {
        CounterAttacker fish;
        std::vector<float> shares;
        std::vector<std::pair<float, Stage>> strikes;
    } cases[] = {
        {{false, 1}, steadily, {}},
        {{false, 2}, steadily, {{0.5f, FFBT_AHalf}}},
        {{false, 2}, {0.1f, 0}, {{0.1f, FFBT_AHalf}}},
        {{false, 3}, steadily, {{0.75f, FFBT_TwoThird}, {0.25f, FFBT_OneThird}}},
        {{false, 3}, {0.4f, 0.3f}, {{0.4f, FFBT_TwoThird}}},
        {{false, 4}, steadily, {{0.75f, FFBT_TwoThird}, {0.5f, FFBT_AHalf}, {0.25f, FFBT_OneThird}}},
        {{true, 1}, steadily, {{0.75f, FFBT_TwoThird}, {0.5f, FFBT_AHalf}, {0.25f, FFBT_OneThird}}},
        {{true, 1}, {0.2f, 0.1f}, {{0.2f, FFBT_OneThird}}},
    };
    for (const auto& test : cases) {
        std::vector<std::pair<float, Stage>> strikes;
        for (const float share : test.shares) {
            // The function keeps no state, so the caller hands back the latest stage; without it
            // the same stage would strike again at the next share.
            const Stage stage = NextCounterAttack(test.fish, share, strikes.empty() ? None : strikes.back().second);
            if (stage != None) {
                strikes.emplace_back(share, stage);
            }
        }
        EXPECT_EQ(strikes, test.strikes) << "rarity " << test.fish.rarity << ", boss " << test.fish.isBoss;
    }
}

TEST(StarProgress, TheBarMeetsEachMarkAtItsScore) {
    const std::pair<int, StarProgress> cases[] = {
        {-5, {0, 0}},       {500, {0, 0.08f}},   {1000, {1, 0.16f}}, {2500, {2, 0.41f}},
        {3000, {3, 0.52f}}, {4500, {3, 0.585f}}, {6000, {3, 1}},
    };
    for (const auto& [score, expected] : cases) {
        const StarProgress progress = StarProgressOf(score, {1000, 2000, 3000});
        EXPECT_EQ(progress.stars, expected.stars) << score;
        EXPECT_NEAR(progress.fill, expected.fill, 1e-5) << score;
    }
    // Equal marks are met together, so one score earns both stars.
    EXPECT_EQ(StarProgressOf(1000, {1000, 1000, 3000}).stars, 2);
}

}  // namespace
}  // namespace marlune
