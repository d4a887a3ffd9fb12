// What the master's connections may hold together: however much of the room beyond their shares some of them have
// taken, every other connection still gets its share, and what a connection gives back is there for the next.
#include <gtest/gtest.h>

#include "server/transport/ByteBudget.h"

namespace marlune::server {
namespace {

TEST(ByteBudgetTest, LongRequestsTakeOnlyTheRoomBeyondTheShares) {
    // A share of 8 bytes for each of 4 connections, and 32 beyond.
    ByteBudget budget(64, 4);
    ASSERT_EQ(budget.Share(), 8U);
    ByteBudget::Holding others[] = {ByteBudget::Holding(budget), ByteBudget::Holding(budget),
                                    ByteBudget::Holding(budget)};
    {
        ByteBudget::Holding stranger(budget);
        EXPECT_FALSE(stranger.Hold(41)) << "more than its share and all the room";
        EXPECT_TRUE(stranger.Hold(40));
        for (ByteBudget::Holding& other : others) {
            EXPECT_FALSE(other.Hold(9)) << "the room is taken";
            EXPECT_TRUE(other.Hold(8)) << "but not the share";
        }
        EXPECT_TRUE(stranger.Hold(20));
        EXPECT_TRUE(others[0].Hold(28)) << "what one holds no more is there for another";
        EXPECT_FALSE(others[1].Hold(9));
        EXPECT_FALSE(others[0].Hold(29));
        EXPECT_EQ(budget.Beyond(), 32U) << "a refusal keeps what was held";
    }
    EXPECT_EQ(budget.Beyond(), 20U) << "a connection that ends gives back all that it held";
    EXPECT_TRUE(others[1].Hold(20));
    others[0].Release();
    others[1].Release();
    EXPECT_EQ(budget.Beyond(), 0U);
}

}  // namespace
}  // namespace marlune::server
