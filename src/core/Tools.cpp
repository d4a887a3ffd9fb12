#include "core/Tools.h"

#include <array>

#include "core/EnumUtils.h"

namespace marlune {
namespace {

// How far from the start towards the end each MiddlePosType lies, for a flight that runs the same way on both axes.
// A crosswise flight swaps the two fractions.
constexpr std::array<Vec2, 6> kMiddleFractions = {{{0, 0.5f}, {0, 1}, {0.5f, 1}, {0.5f, 0}, {1, 0}, {1, 0.5f}}};
constexpr float kLevelTolerance = 0.001f;

}  // namespace

Vec3 Tools::Bezier(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return (1 - t) * ((1 - t) * p0 + t * p1) + t * ((1 - t) * p1 + t * p2);
}

Vec3 Tools::GetMiddlePos(Vec3 startPos, Vec3 endPos, AllEnum::MiddlePosType type) {
    const auto row = static_cast<std::size_t>(type);
    if (row >= kMiddleFractions.size()) {
        return {0, 0, startPos.z};
    }
    const Vec2 start = startPos;
    const Vec2 end = endPos;
    const bool isSameWay = (start.x <= end.x && start.y <= end.y) || (start.x >= end.x && start.y >= end.y);
    const Vec2 listed = kMiddleFractions[row];
    const Vec2 fraction = isSameWay ? listed : Vec2(listed.y, listed.x);
    return {start * (1.0f - fraction) + end * fraction, startPos.z};
}

Vec3 Tools::RandomMiddlePos(Vec3 startPos, Vec3 endPos) {
    return GetMiddlePos(startPos, endPos, AllEnum::EnumUtils::RandomRange<AllEnum::MiddlePosType>(0));
}

Vec3 Tools::GetCZPFLine(Vec3 startPos, Vec3 endPos, int lineType) {
    const Vec3 middle = (startPos + endPos) / 2.0f;
    const float drop = startPos.y - endPos.y;
    // Not a true perpendicular: the slope mixes the start's x with the end's y. Changing that moves every light's path.
    const Vec2 side = Normalized(std::abs(drop) <= kLevelTolerance ? Vec2(middle.x, middle.y + 1)
                                                                   : Vec2(1, (startPos.x - endPos.y) / drop));
    const Vec3 point(side, middle.z);
    const bool isOnChosenSide = (lineType == 0 && side.y >= middle.y) || (lineType == 1 && side.y <= middle.y);
    return isOnChosenSide ? point : -point;
}

}  // namespace marlune
