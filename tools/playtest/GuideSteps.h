// Follows the tutorial with real touches.
#pragma once

namespace marlune {

class Player;

// Waits for the step, taps through its dialog, and waits until its hint shows.
void ReadGuideStep(Player& player, int guideId);
// The same, and then does what the hint asks. A swipe that lines nothing up fails.
void FollowGuideStep(Player& player, int guideId);
// For a step that is running: one touch towards its end, if one is possible now. It waits for nothing.
void TouchWhatGuideAsks(Player& player);

}  // namespace marlune
