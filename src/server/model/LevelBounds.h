// The most that one play of a level can give, from the level's rules and board and the board's scoring.
//
// It takes the board to clear every one of its cells, each at the best that a piece and a panel score and with the
// score skill at its best, on every move that the level allows and, against the clock, in every second; the
// settlement then pays for every move or every few seconds of the allowance. Real play stays far below that. What a
// fish's skill adds to the moves is bounded by the time that its releases take, one after another.
#pragma once

#include <string>
#include <vector>

#include "data/tables/LevelConditionInfo.h"
#include "data/tables/LevelLayoutInfo.h"
#include "engine/base/DateTime.h"
#include "server/model/Account.h"

namespace marlune::server {

// The board's kinds of piece and of panel, in the order in which the level files name them.
struct BoardKinds {
    std::vector<std::string> pieces;
    std::vector<std::string> panels;
    // The most that clearing one cell scores: the best of its piece and the best of its panel.
    int bestCellScore = 0;
};

// From the board's own prefabs.
BoardKinds ReadBoardKinds();

// What came with this play of the level.
struct PlayExtras {
    int continuesBought = 0;
    // A fish of the line-up can add moves.
    bool hasMovesSkill = false;
    TimeSpan played{};
};

struct LevelBounds {
    // The moves on a level that has them; none bounds them against the clock.
    int steps = 0;
    // The level's time value, with the seconds bought against the clock.
    int seconds = 0;
    int score = 0;
    // Of each kind.
    int cleared = 0;
    // What the level can clear that counts for an achievement.
    std::vector<Feat> kinds;
};

LevelBounds BoundsOf(const LevelConditionInfo& level, const LevelLayoutInfo& layout, const BoardKinds& board,
                     const PlayExtras& extras);

}  // namespace marlune::server
