// A branch connection's stages and the moves between them, walked through the table itself.
#include <gtest/gtest.h>
#include <algorithm>
#include <deque>
#include <map>

#include "server/transport/ConnectionLife.h"
#include "support/ErrorWatch.h"

namespace marlune::server {
namespace {

using enum Stage;

constexpr Stage kStages[] = {Pacing, Reading, Served, Replied, Owing, Sending, Finishing, Closed};

bool IsInTable(Stage from, Stage to) {
    return std::ranges::find(Moves(), Move{from, to}) != Moves().end();
}

// The shortest way through the table from a new connection to each stage.
std::map<Stage, std::vector<Stage>> WaysFromTheStart() {
    std::map<Stage, std::vector<Stage>> ways{{Pacing, {}}};
    for (std::deque<Stage> next{Pacing}; !next.empty(); next.pop_front()) {
        for (const auto& [from, to] : Moves()) {
            if (from == next.front() && !ways.contains(to)) {
                ways[to] = ways[from];
                ways[to].push_back(to);
                next.push_back(to);
            }
        }
    }
    return ways;
}

ConnectionLife At(Stage stage) {
    ConnectionLife life;
    const std::map<Stage, std::vector<Stage>> ways = WaysFromTheStart();
    for (const Stage step : ways.at(stage)) {
        EXPECT_TRUE(life.MoveTo(step));
    }
    EXPECT_EQ(life.Now(), stage);
    return life;
}

TEST(ConnectionLifeTest, EveryStageCanBeReachedAndEveryOneEndsClosed) {
    EXPECT_EQ(ConnectionLife().Now(), Pacing);
    EXPECT_EQ(WaysFromTheStart().size(), std::size(kStages));
    for (const Stage stage : kStages) {
        EXPECT_EQ(IsInTable(stage, Closed), stage != Closed) << NameOf(stage);
    }
    // The request's round: read, served, answered, and read again once what it was sent has gone out.
    EXPECT_TRUE(IsInTable(Reading, Served));
    EXPECT_TRUE(IsInTable(Served, Replied) && IsInTable(Replied, Pacing));
    EXPECT_TRUE(IsInTable(Served, Owing) && IsInTable(Owing, Pacing));
    EXPECT_TRUE(IsInTable(Pacing, Sending) && IsInTable(Sending, Pacing) && IsInTable(Pacing, Reading));
}

// Each move of the table is made; each other one is refused and logged, and leaves the stage as it was.
TEST(ConnectionLifeTest, AMoveThatIsNotInTheTableIsLoggedAndNotMade) {
    ErrorWatch errors;
    for (const Stage from : kStages) {
        for (const Stage to : kStages) {
            ConnectionLife life = At(from);
            const bool moves = life.MoveTo(to);
            EXPECT_EQ(moves, IsInTable(from, to)) << NameOf(from) << " to " << NameOf(to);
            EXPECT_EQ(life.Now(), moves ? to : from);
            EXPECT_EQ(errors.Take(fmt::format("cannot move from {} to {}", NameOf(from), NameOf(to))), moves ? 0 : 1)
                << NameOf(from) << " to " << NameOf(to);
        }
    }
}

}  // namespace
}  // namespace marlune::server
