/*
 * Derives a box from a marker and offers random points inside it. The constructor and
 * SetBorderRangeSize measure the marker, getMaxBorderRange widens the result, and both write
 * through SetBounds. The marker's rotation plays no part.
 */
#include "fishworld/behaviour/BorderRange.h"

#include "engine/base/Random.h"

namespace marlune {

BorderRange::BorderRange(SceneObject& boundaryTf, float borderRate) : _borderRate(borderRate), _borderTf(boundaryTf) {
    SetBorderRangeSize(boundaryTf);
}

BorderRange& BorderRange::SetBorderRangeSize(const SceneObject& tf) {
    // The rate applies to x and y, while z keeps the default share. A scale of (100, 50, 20) at
    // rate 0.9 gives half sizes of (45, 22.5, 9).
    const Vec3 half = tf.WorldScale() * Vec3(_borderRate, _borderRate, kDefaultRate) / 2.0f;
    SetBounds(tf.Position() - half, tf.Position() + half);
    return *this;
}

Vec3 BorderRange::RandomPosOnBorderRange() const {
    return RandomPointBetween(Min(), Max());
}

BorderRange& BorderRange::getMaxBorderRange(const std::shared_ptr<BorderRange>& brcomp) {
    // A null box leaves this one as it is. Otherwise each axis takes the outer bounds: -45..45
    // with 30..80 becomes -45..80.
    if (brcomp) {
        SetBounds(glm::min(Min(), brcomp->Min()), glm::max(Max(), brcomp->Max()));
    }
    return *this;
}

void BorderRange::SetBounds(Vec3 min, Vec3 max) {
    X_Min_BorderRange = min.x;
    Y_Min_BorderRange = min.y;
    Z_Min_BorderRange = min.z;
    X_Max_BorderRange = max.x;
    Y_Max_BorderRange = max.y;
    Z_Max_BorderRange = max.z;
}

Vec3 RandomPointBetween(Vec3 min, Vec3 max) {
    // The braces guarantee evaluation from left to right, which fixes the order of the draws.
    return {Random::Range(min.x, max.x), Random::Range(min.y, max.y), Random::Range(min.z, max.z)};
}

}  // namespace marlune
