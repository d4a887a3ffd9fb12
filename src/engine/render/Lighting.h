// The light and the water that a camera sees meshes through. The defaults are a sunlit reef with clear water.
//
//     "lighting": {"sunDirection": [-0.3, -1, 0.4], "sun": "#FFF4DC", "sky": "#A0D8F0", "ground": "#2C5888",
//                  "rim": "#A8F0FF", "fog": "#1580B8", "fogRange": [60, 260]}
#pragma once

#include "engine/base/Math.h"

namespace marlune {

class FieldList;

struct Lighting {
    Vec3 sunDirection{0.35f, -0.8f, 0.5f};  // the way the light travels
    Color sun{0.58f, 0.54f, 0.44f, 1};
    // The soft light on what faces up and on what faces down.
    Color sky{0.60f, 0.66f, 0.74f, 1};
    Color ground{0.42f, 0.50f, 0.64f, 1};
    Color rim{0.62f, 0.92f, 1, 1};
    // Fog starts at the first distance and reaches the colour's alpha at the second. Equal distances turn it off.
    Color fog{0.08f, 0.5f, 0.72f, 1};
    Vec2 fogRange{0};

    void ListFields(FieldList& fields);
};

}  // namespace marlune
