// The ways from a level's result back to the map of that level's sea area.
#pragma once

namespace marlune {

// The camera goes to the place of the level that is to be shown.
void ReturnToMap(int playedLevel, int shownLevel);
// The same, and the start popup of that level opens.
void ReturnToStartPopup(int playedLevel, int shownLevel);

}  // namespace marlune
