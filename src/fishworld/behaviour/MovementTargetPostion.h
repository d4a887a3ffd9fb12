// Picks a wandering fish's next point: at random, in the 45-degree sector of its direction and inside its swim range.
#pragma once

#include <functional>

#include "fishworld/behaviour/BorderRange.h"

namespace marlune {

enum class RangeType { X_min, Y_min, Z_min, X_max, Y_max, Z_max };

class MovementTargetPostion {
public:
    void OnInit(std::shared_ptr<BorderRange> br, float xRange, float yRange, float zRange);
    void UpdateBorderRange(std::shared_ptr<BorderRange> br) { borderRange = std::move(br); }

    Vec3 GetInitPosition() const { return borderRange->RandomPosOnBorderRange(); }
    // A number that is no direction repeats the last one.
    Vec3 GetMovementTargetPosition(Vec3 curPos, int direction);
    // Holds the value inside the range on the type's axis, and keeps it as that side of the current box.
    float ClampRange(RangeType type, float value);
    void Destroy();

private:
    // Draws a point in the box of the direction laid out from the point.
    Vec3 PointInBox(int direction, Vec3 cur);
    Vec2 StepAlongX(int direction) const;
    Vec2 StepAlongY(int direction, float dx) const;
    float DrawBetween(RangeType lower, RangeType upper, Vec2 bounds);
    float& BoxSide(RangeType type);

    float X_RandomRange = 50;
    float Y_RandomRange = 30;
    float Z_RandomRange = 15;
    // The share of the x step that a move to the front or back covers at least.
    float min_range = 0.2f;
    Vec3 targetPos{0};
    // The box operation of the last direction given; none before the first.
    std::function<Vec3(Vec3)> randomPosMethod;
    std::shared_ptr<BorderRange> borderRange;
    float x_minRange = 0;
    float y_minRange = 0;
    float z_minRange = 0;
    float x_maxRange = 0;
    float y_maxRange = 0;
    float z_maxRange = 0;
};

}  // namespace marlune
