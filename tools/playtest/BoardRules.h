// What must hold of any board that waits for the player's move.
#pragma once

#include <string>
#include <vector>

namespace marlune {

// One line for each rule that the current board breaks.
std::vector<std::string> BrokenBoardRules();

}  // namespace marlune
