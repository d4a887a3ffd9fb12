// The most that one play of a level can give, from the level's rules and board and the board's scoring.
//
// It takes the board to clear every one of its cells, each at the best that a piece and a panel score and with the
// score skill at its best, on every move that the level allows and, against the clock, in every second; the
// settlement then pays for every move or every few seconds of the allowance. Real play stays far below that. A fish
// whose skill adds moves is released once for each time its gauge fills: from every cell of the board being a piece of
// its colour on every move that the level itself gives, at the fastest that a gauge fills, and from the energy props
// that were spent. Only the level's own moves charge it here, so the bound is the same however long the level is
// open; counting the skill's moves again would leave it no bound at all.
#pragma once

#include <string>
#include <vector>

#include "data/tables/LevelConditionInfo.h"
#include "data/tables/LevelLayoutInfo.h"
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
    // The level's one continue was bought with diamonds. Otherwise it may have been an ad's, which the server never
    // hears of.
    bool hasBoughtContinue = false;
    // For each fish of the line-up whose skill adds moves, the pieces of its colour that fill its gauge at the fastest.
    std::vector<double> movesSkillGauges;
    // Energy props spent on the level.
    int essences = 0;
    int bottles = 0;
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
