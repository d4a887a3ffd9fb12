// What is known about a part of a rasterised picture, so that drawing it reads as few texels as it can. Reading them
// is most of what a software renderer does, and many pictures are largely clear or of one even shade.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace marlune {

class Bitmap;

// A colour that changes evenly, or not at all, across a picture. It is multiplied by its alpha.
struct EvenShade {
    Vec4 PremultipliedAt(Vec2 uv) const { return origin + perU * uv.x + perV * uv.y; }
    Color At(Vec2 uv) const;

    Vec4 origin{0};
    Vec4 perU{0};
    Vec4 perV{0};
};

// Its rectangles are in uv.
struct PicturePatch {
    Rect area;
    // Outside this, all of the area is clear.
    Rect painted;
    // Set when this shade can stand in for the painted texels.
    std::optional<EvenShade> shade;
    // Every texel of the area is fully opaque. Only the middle of a sliced picture is asked.
    bool isOpaque = false;
    // The part of a side of a sliced picture, from the middle outward, that filtering leaves fully opaque. Empty when
    // there is none, and for the corners, the middle and the whole.
    Rect opaqueBeside;
};

// A patch for each of the nine slices, if there is a border, and last one for the whole picture. The border is in uv:
// left, bottom, right, top.
std::vector<PicturePatch> SurveyPatches(const Bitmap& premultiplied, Vec4 border);

}  // namespace marlune
