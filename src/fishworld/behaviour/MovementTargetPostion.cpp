/*
 * Lays out bounds from the fish's point, cuts them to the swim range and draws each coordinate
 * between them. x comes before y, since the height allowed depends on the x step really made. The
 * last direction is remembered as a closure that reads the range when it runs, so a new range
 * applies to repeats too. OnInit must come first.
 */
#include "fishworld/behaviour/MovementTargetPostion.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "fishworld/behaviour/MovementDirection.h"

namespace marlune {
namespace {

using namespace moveDirection;

// The slopes of the sectors' edges: 22.5 and 67.5 degrees.
constexpr float kShallowEdge = 0.41421356f;
constexpr float kSteepEdge = 2.4142136f;

}  // namespace

void MovementTargetPostion::OnInit(std::shared_ptr<BorderRange> br, float xRange, float yRange, float zRange) {
    borderRange = std::move(br);
    X_RandomRange = xRange;
    Y_RandomRange = yRange;
    Z_RandomRange = zRange;
}

Vec3 MovementTargetPostion::GetMovementTargetPosition(Vec3 curPos, int direction) {
    // none counts as a direction too: repeats after it stay on the spot.
    if (direction >= none && direction < kCount) {
        randomPosMethod = [this, direction](Vec3 cur) { return PointInBox(direction, cur); };
    }
    targetPos = randomPosMethod ? randomPosMethod(curPos) : curPos;
    return targetPos;
}

void MovementTargetPostion::Destroy() {
    randomPosMethod = nullptr;
    borderRange.reset();
}

Vec3 MovementTargetPostion::PointInBox(int direction, Vec3 cur) {
    if (direction == none) {
        return cur;
    }
    using enum RangeType;
    const float x = DrawBetween(X_min, X_max, cur.x + StepAlongX(direction));
    const float z = DrawBetween(Z_min, Z_max, cur.z + Vec2(-Z_RandomRange, Z_RandomRange) / 2.0f);
    const float y = DrawBetween(Y_min, Y_max, cur.y + StepAlongY(direction, x - cur.x));
    return {x, y, z};
}

float MovementTargetPostion::ClampRange(RangeType type, float value) {
    // Relies on the order of RangeType: X_max is 3, and 3 % 3 is axis 0, as for X_min.
    const int axis = static_cast<int>(type) % 3;
    return BoxSide(type) = std::max(borderRange->Min()[axis], std::min(value, borderRange->Max()[axis]));
}

float& MovementTargetPostion::BoxSide(RangeType type) {
    switch (type) {
        case RangeType::X_min:
            return x_minRange;
        case RangeType::Y_min:
            return y_minRange;
        case RangeType::Z_min:
            return z_minRange;
        case RangeType::X_max:
            return x_maxRange;
        case RangeType::Y_max:
            return y_maxRange;
        case RangeType::Z_max:
            break;
    }
    return z_maxRange;
}

float MovementTargetPostion::DrawBetween(RangeType lower, RangeType upper, Vec2 bounds) {
    // Cutting both bounds to the same range keeps their order. If the range ends at 40, bounds of
    // 50 and 90 both become 40, and the point lies on the edge.
    const float low = ClampRange(lower, bounds[0]);
    const float high = ClampRange(upper, bounds[1]);
    return Random::Range(low, high);
}

Vec2 MovementTargetPostion::StepAlongX(int direction) const {
    if (direction == left || direction == right) {
        return Vec2(-X_RandomRange, X_RandomRange) / 2.0f;
    }
    const bool isForward = direction == front || direction == leftFront || direction == rightFront;
    // For a range of 50 and a share of 0.2, front gives 10 to 50 and back gives -50 to -10.
    return X_RandomRange * (isForward ? Vec2(min_range, 1) : Vec2(-1, -min_range));
}

Vec2 MovementTargetPostion::StepAlongY(int direction, float dx) const {
    // Only the size of the x step counts, since moves to the back have a negative one. For a step
    // of 20 and a Y range of 30, shallow is 8.3 and steep is 48.3 cut to 30, so leftFront rises by
    // 8.3 to 30.
    const float shallow = std::min(kShallowEdge * std::abs(dx), Y_RandomRange);
    const float steep = std::min(kSteepEdge * std::abs(dx), Y_RandomRange);
    switch (direction) {
        case left:
            return {steep, Y_RandomRange};
        case right:
            return {-Y_RandomRange, -steep};
        case leftFront:
        case leftBack:
            return {shallow, steep};
        case rightFront:
        case rightBack:
            return {-steep, -shallow};
        default:
            return {-shallow, shallow};
    }
}

}  // namespace marlune
