// The way into a level for a test that is not about the map or the start popup.
#pragma once

#include <vector>

namespace marlune {

class Player;

// For a player who is logged in: pays for the level and the props as the start popup does, and waits for the choice
// of fish.
void EnterLevel(Player& player, int level, const std::vector<int>& props = {});

// Picks the fish in that slot, counted from 1, and confirms it once it has arrived.
void ChooseLevelFish(Player& player, int slot = 1);

}  // namespace marlune
