/*
 * Turns a points total into a bar fill, through a table of straight stretches, and into the state
 * of the marks along the bar. The count of milestones reached is also the index of the stretch
 * that the points fall in, so the table must stay in rising order.
 */
#include "social/accessories/DecorationBar.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace marlune {
namespace {

struct Stretch {
    int fromPoints;
    float fromFill;
    float fillPerPoint;
};

// The stretch before the first milestone, and the one that each milestone starts.
constexpr Stretch kStretches[kDecorationMilestones + 1] = {
    {0, 0, 0.156f / 25}, {25, 0.189f, 0.00772f}, {50, 0.405f, 0.00394f}, {100, 0.626f, 0.00382f}, {150, 0.849f, 0},
};

}  // namespace

int DecorationMilestonesReached(int points) {
    const auto isReached = [points](const Stretch& stretch) { return points >= stretch.fromPoints; };
    return static_cast<int>(std::count_if(std::begin(kStretches) + 1, std::end(kStretches), isReached));
}

// At 30 points one milestone is reached, so the fill is 0.189 + 5 * 0.00772 = 0.2276. Points below
// 0 give 0, and from 150 on the slope of 0 holds the fill at 0.849.
float DecorationBarFill(int points) {
    const Stretch& stretch = kStretches[DecorationMilestonesReached(points)];
    return stretch.fromFill + static_cast<float>(std::max(points - stretch.fromPoints, 0)) * stretch.fillPerPoint;
}

void ShowDecorationPoints(const SceneObject& bar, int points) {
    const int reached = DecorationMilestonesReached(points);
    bar.Require<Image>("Value").SetFillAmount(DecorationBarFill(points));
    bar.Child("0").SetActive(points > 0);
    bar.Child("5").SetActive(false);
    for (int milestone = 1; milestone <= kDecorationMilestones; ++milestone) {
        const SceneObject& point = bar.Child(std::to_string(milestone));
        point.Child("Image").SetActive(milestone <= reached);
        point.Child("Value").SetActive(milestone > reached);
    }
}

}  // namespace marlune
