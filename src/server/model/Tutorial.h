// The player's way through the tutorial's chains of steps.
#pragma once

namespace marlune::server {

class Editor;

// Completes the chain that ends with this step, and moves the progress on to the next one.
void FinishGuideChain(Editor& player, int lastStep);

// Some chains start only in a level, or on its victory screen. A player who has left that level behind, as by quitting
// at the wrong moment, would never see them or anything that follows, so they count as finished.
void SkipMissedGuides(Editor& player);

}  // namespace marlune::server
