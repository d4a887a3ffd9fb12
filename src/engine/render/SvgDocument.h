// An SVG file, checked and made ready for the rasteriser, with what its root element says about it (see Picture.h).
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace marlune {

struct SvgDocument {
    // Throws a ContentError that starts with `where`.
    static SvgDocument Parse(const std::string& source, const std::string& where);

    std::string text;
    Vec2 size{1};
    Vec4 border{0};
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;
    float density = 1;
    std::string model;
    Vec3 modelAngles{0};
};

}  // namespace marlune
