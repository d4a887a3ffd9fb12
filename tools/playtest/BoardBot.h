// Chooses moves on the current board. It only looks: a Player makes the move, with real touches.
#pragma once

#include <optional>
#include <random>
#include <vector>

#include "board/BoardEnums.h"

namespace marlune {

// A swap, or a double tap when both cells are the same.
struct BoardMove {
    CellPos from;
    CellPos to;
    // How much it does for the level's goals.
    int worth = 0;
};

// Every move that the board would accept and that the tutorial leaves open.
std::vector<BoardMove> FindBoardMoves();
// One of those that are worth the most.
std::optional<BoardMove> ChooseBestMove(std::mt19937_64& dice);

}  // namespace marlune
