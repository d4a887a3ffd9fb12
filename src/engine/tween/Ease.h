// The ways in which a tween's progress can follow its time.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"

namespace marlune {

class FieldList;

MARLUNE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InQuart, OutQuart, InQuint, OutQuint, InExpo, OutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic,
             InOutElastic, InBounce, OutBounce, Flash);

// Maps a time from 0 to 1 to a progress that starts at 0 and ends at 1.
float Evaluate(Ease ease, float time);

// An authored curve, smooth through its keys. In a file: {"keys": [[0, 0], [0.6, 1.1], [1, 1]]}, as [time, value].
struct Curve {
    std::vector<Vec2> keys;

    // Holds the end values outside the keys. Without keys it gives the time back.
    float Evaluate(float time) const;
    void ListFields(FieldList& fields);
};

}  // namespace marlune
