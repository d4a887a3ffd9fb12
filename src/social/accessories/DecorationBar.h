// How a tank's decoration points look on the bar with its four milestones.
#pragma once

namespace marlune {

class SceneObject;

inline constexpr int kDecorationMilestones = 4;

int DecorationMilestonesReached(int points);
// The milestones are evenly spaced on the bar though not in points, and the fill jumps across each one's mark.
float DecorationBarFill(int points);
// The fill and the milestones' marks; each milestone's lock, unlock and icon are the view's.
void ShowDecorationPoints(const SceneObject& bar, int points);

}  // namespace marlune
