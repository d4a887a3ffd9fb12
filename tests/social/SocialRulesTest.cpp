/*
 * Pins two display rules with tables of inputs at and around their thresholds: the fill and
 * milestone count of the accessories' bar, and the wording for a friend who is away.
 */
#include <gtest/gtest.h>

#include "social/accessories/DecorationBar.h"
#include "social/friends/FriendRows.h"

namespace marlune {
namespace {

// Below the first milestone a point adds 0.14976 / 24 = 0.00624, but the step from 24 to 25 adds
// about 0.039.
TEST(DecorationBar, FillsEvenlyBetweenMilestonesAndJumpsAcrossThem) {
    const struct {
        int points;
        float fill;
        int reached;
    } cases[] = {
        {-5, 0, 0},        {24, 0.14976f, 0}, {25, 0.189f, 1},    {49, 0.37428f, 1}, {50, 0.405f, 2},
        {99, 0.59806f, 2}, {100, 0.626f, 3},  {149, 0.81318f, 3}, {150, 0.849f, 4},  {1000, 0.849f, 4},
    };
    for (const auto& [points, fill, reached] : cases) {
        EXPECT_NEAR(DecorationBarFill(points), fill, 1e-5) << points;
        EXPECT_EQ(DecorationMilestonesReached(points), reached) << points;
    }
}

// Hours are rounded down: 299 / 60 gives 4.
TEST(FriendPresence, CountsOnlyOneToFourHours) {
    const std::pair<int, const char*> cases[] = {{59, "离线"}, {60, "离线1小时"}, {299, "离线4小时"}, {300, "离线"}};
    UserFriendInfo player;
    for (const auto& [minutes, text] : cases) {
        player.durationLeaveTime = minutes;
        EXPECT_EQ(PresenceText(player), text);
    }
}

}  // namespace
}  // namespace marlune
