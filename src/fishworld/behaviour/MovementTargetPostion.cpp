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
    if (direction >= none && direction < kCount) {
        m_LastDirection = direction;
    }
    if (m_LastDirection == none) {
        return curPos;
    }
    using enum RangeType;
    const float x = DrawBetween(X_min, X_max, curPos.x + StepAlongX(m_LastDirection));
    const float z = DrawBetween(Z_min, Z_max, curPos.z + Vec2(-Z_RandomRange, Z_RandomRange) / 2.0f);
    const float y = DrawBetween(Y_min, Y_max, curPos.y + StepAlongY(m_LastDirection, x - curPos.x));
    return {x, y, z};
}

float MovementTargetPostion::ClampRange(RangeType type, float value) const {
    const int axis = static_cast<int>(type) % 3;
    return std::max(borderRange->Min()[axis], std::min(value, borderRange->Max()[axis]));
}

float MovementTargetPostion::DrawBetween(RangeType lower, RangeType upper, Vec2 bounds) const {
    return Random::Range(ClampRange(lower, bounds[0]), ClampRange(upper, bounds[1]));
}

Vec2 MovementTargetPostion::StepAlongX(int direction) const {
    if (direction == left || direction == right) {
        return Vec2(-X_RandomRange, X_RandomRange) / 2.0f;
    }
    const bool isForward = direction == front || direction == leftFront || direction == rightFront;
    return X_RandomRange * (isForward ? Vec2(min_range, 1) : Vec2(-1, -min_range));
}

Vec2 MovementTargetPostion::StepAlongY(int direction, float dx) const {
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
