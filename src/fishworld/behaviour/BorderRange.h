// The box, along the world's axes, inside which a fish swims. It is taken from a marker's position and scale.
#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

namespace marlune {

class BorderRange {
public:
    static constexpr float kDefaultRate = 0.9f;

    // The rate is the share of the marker that the box covers on x and y.
    BorderRange(SceneObject& boundaryTf, float borderRate);
    // These start again from the other's marker, and do not take over what it has grown to.
    BorderRange(const BorderRange& boundary, float borderRate) : BorderRange(*boundary._borderTf, borderRate) {}
    BorderRange(const BorderRange& boundary) : BorderRange(boundary, boundary._borderRate) {}

    BorderRange& SetBorderRangeSize(const SceneObject& tf);
    Vec3 RandomPosOnBorderRange() const;
    // Grows to hold the other box too.
    BorderRange& getMaxBorderRange(const std::shared_ptr<BorderRange>& brcomp);

    Vec3 Min() const { return {X_Min_BorderRange, Y_Min_BorderRange, Z_Min_BorderRange}; }
    Vec3 Max() const { return {X_Max_BorderRange, Y_Max_BorderRange, Z_Max_BorderRange}; }

    float X_Min_BorderRange = 0;
    float Y_Min_BorderRange = 0;
    float Z_Min_BorderRange = 0;
    float X_Max_BorderRange = 0;
    float Y_Max_BorderRange = 0;
    float Z_Max_BorderRange = 0;

private:
    void SetBounds(Vec3 min, Vec3 max);

    float _borderRate = kDefaultRate;
    Ref<SceneObject> _borderTf;
};

// Each coordinate is drawn on its own: x, then y, then z.
Vec3 RandomPointBetween(Vec3 min, Vec3 max);

}  // namespace marlune
