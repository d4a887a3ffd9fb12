// The geometry that flying effects share: a curve, and ways to choose its control point.
#pragma once

#include "core/AllEnum.h"
#include "engine/base/Math.h"

namespace marlune {

class Tools {
public:
    // The quadratic curve from p0 to p2 with the control point p1, at t from 0 to 1.
    static Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    // A point on the rectangle that the two ends span, at the start's depth.
    static Vec3 GetMiddlePos(Vec3 startPos, Vec3 endPos, AllEnum::MiddlePosType type);
    static Vec3 RandomMiddlePos(Vec3 startPos, Vec3 endPos);
    // The control point of the colour bomb's light, on the side that lineType (0 or 1) chooses.
    static Vec3 GetCZPFLine(Vec3 startPos, Vec3 endPos, int lineType);
};

}  // namespace marlune
