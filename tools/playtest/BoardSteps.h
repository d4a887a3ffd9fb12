// Plays the current board with real touches.
#pragma once

#include <optional>

#include "playtest/BoardBot.h"

namespace marlune {

class Player;

bool BoardTakesMoves();
// Touches the bot's best move at once, settled or not. False when there is none, or a screen covers it.
bool TryBoardMove(Player& player);
// Waits until the board has settled and takes input, and then makes the move.
void PlayBoardMove(Player& player, const BoardMove& move);
// Plays the bot's best moves, and answers how many. It stops at the limit, when the level ends, or when the board
// offers no move for some seconds, as behind a popup.
int Autoplay(Player& player, std::optional<int> moveLimit = std::nullopt);

}  // namespace marlune
