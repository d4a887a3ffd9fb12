/*
 * Measures a premultiplied bitmap so that parts of it can be described without reading its texels
 * again. SurveyPatches cuts the picture along its border and hands each slice, then the whole, to
 * Survey. That first narrows the area to its painted texels and then tries to describe those by
 * one linear shade. Areas come in as uv and are worked on as whole texels, and results go back out
 * as uv. Nothing is kept between calls.
 */
#include "engine/render/PicturePatch.h"

#include <algorithm>

#include "engine/render/Bitmap.h"

namespace marlune {
namespace {

// Filtering and the first mipmaps spread a texel this far.
constexpr int kFilterReach = 3;
// In steps of an 8-bit channel: a texel two steps off the shade passes, one three steps off does
// not.
constexpr float kUnseenDifference = 2.5f / UINT8_MAX;

// `max` lies just outside.
struct Texels {
    glm::ivec2 min;
    glm::ivec2 max;
};

Vec2 SizeOf(const Bitmap& bitmap) {
    return Vec2(bitmap.Width(), bitmap.Height());
}

Vec4 Channels(const Bitmap& bitmap, int x, int y) {
    const Pixel pixel = bitmap.At(x, y);
    return Vec4(pixel.r, pixel.g, pixel.b, pixel.a) / float{UINT8_MAX};
}

// Starts inside out, so the first painted row sets both corners and an area with no paint stays
// empty. A single painted texel at (2, 1) gives min (2, 1) and max (3, 2).
std::optional<Texels> PaintedTexels(const Bitmap& bitmap, const Texels& area) {
    Texels painted{area.max, area.min};
    for (int y = area.min.y; y < area.max.y; ++y) {
        const Pixel* row = &bitmap.At(0, y);
        int left = area.min.x;
        int right = area.max.x;
        while (left < right && row[left].a == 0) {
            ++left;
        }
        while (left < right && row[right - 1].a == 0) {
            --right;
        }
        if (left < right) {
            painted = {glm::min(painted.min, {left, y}), glm::max(painted.max, {right, y + 1})};
        }
    }
    return painted.min.y < painted.max.y ? std::optional(painted) : std::nullopt;
}

// Takes the shade from three corners, and holds every texel against it.
std::optional<EvenShade> FitShade(const Bitmap& bitmap, const Texels& texels) {
    const Vec2 size = SizeOf(bitmap);
    const auto uvOf = [&](int x, int y) { return (Vec2(x, y) + 0.5f) / size; };
    const glm::ivec2 first = texels.min;
    const glm::ivec2 last = texels.max - 1;
    // Measured between texel centres: columns 10 to 19 of 100 are 0.09 apart. At least one texel,
    // since a single column or row would otherwise divide by zero; its slope comes out as 0.
    const Vec2 span = Vec2(glm::max(last - first, 1)) / size;
    const Vec4 corner = Channels(bitmap, first.x, first.y);
    EvenShade shade{.perU = (Channels(bitmap, last.x, first.y) - corner) / span.x,
                    .perV = (Channels(bitmap, first.x, last.y) - corner) / span.y};
    shade.origin = corner - shade.PremultipliedAt(uvOf(first.x, first.y));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec4 difference = glm::abs(Channels(bitmap, x, y) - shade.PremultipliedAt(uvOf(x, y)));
            if (glm::any(glm::greaterThan(difference, Vec4(kUnseenDifference)))) {
                return std::nullopt;
            }
        }
    }
    return shade;
}

bool IsOpaque(const Bitmap& bitmap, const Texels& texels) {
    for (int y = texels.min.y; y < texels.max.y; ++y) {
        const Pixel* row = &bitmap.At(0, y);
        if (!std::all_of(row + texels.min.x, row + texels.max.x, [](Pixel pixel) { return pixel.a == UINT8_MAX; })) {
            return false;
        }
    }
    // An empty area passes the loop unchecked, yet must not count as opaque.
    return texels.min.x < texels.max.x && texels.min.y < texels.max.y;
}

// Rounds outward and stays within the bitmap: 0.25 to 0.75 of 10 texels is 2 to 8. Slices whose
// border falls inside a texel therefore share it.
Texels TexelsOf(const Bitmap& bitmap, const Rect& area) {
    const Vec2 size = SizeOf(bitmap);
    return {glm::max(glm::floor(area.min * size), Vec2(0)), glm::min(glm::ceil(area.max * size), size)};
}

// A side's lines along `axis` are opaque from the middle up to where the clear edge begins. Filtering blurs that edge
// inward, and the corners' texels into the side's ends, so the lines are asked a little past the ends too.
Rect OpaqueBeside(const Bitmap& bitmap, Texels side, int axis, bool isOutwardLow) {
    const int across = 1 - axis;
    const glm::ivec2 limit(bitmap.Width(), bitmap.Height());
    const auto isOpaqueLine = [&](int line) {
        Texels texels = side;
        texels.min[axis] = line;
        texels.max[axis] = line + 1;
        texels.min[across] = std::max(side.min[across] - kFilterReach, 0);
        texels.max[across] = std::min(side.max[across] + kFilterReach, limit[across]);
        return IsOpaque(bitmap, texels);
    };
    if (isOutwardLow) {
        int line = side.max[axis];
        while (line > side.min[axis] && isOpaqueLine(line - 1)) {
            --line;
        }
        // At the bitmap's own edge there is nothing clear to blur in, so the whole side counts.
        // Otherwise a side over 0 to 20 that is opaque from 8 on starts at 11.
        side.min[axis] = line == 0 ? 0 : line + kFilterReach;
    } else {
        int line = side.min[axis];
        while (line < side.max[axis] && isOpaqueLine(line)) {
            ++line;
        }
        side.max[axis] = line == limit[axis] ? line : line - kFilterReach;
    }
    // Also the case when not even the line next to the middle is opaque, as stepping back then
    // crosses the far end.
    if (side.min[axis] >= side.max[axis]) {
        return {};
    }
    const Vec2 size = SizeOf(bitmap);
    return {Vec2(side.min) / size, Vec2(side.max) / size};
}

PicturePatch Survey(const Bitmap& bitmap, const Rect& area, bool asksIfOpaque) {
    const Vec2 size = SizeOf(bitmap);
    const Texels texels = TexelsOf(bitmap, area);
    const std::optional<Texels> painted = PaintedTexels(bitmap, texels);
    if (!painted) {
        return {area, {area.min, area.min}};
    }
    const std::optional<EvenShade> shade = FitShade(bitmap, *painted);
    // Without an even shade the painted rectangle grows by the filter's reach, and may then extend
    // past its area.
    const int margin = shade ? 0 : kFilterReach;
    return {area,
            {Vec2(painted->min - margin) / size, Vec2(painted->max + margin) / size},
            shade,
            asksIfOpaque && IsOpaque(bitmap, texels)};
}

}  // namespace

Color EvenShade::At(Vec2 uv) const {
    const Vec4 channels = PremultipliedAt(uv);
    return channels.a > 0 ? Color{channels.r / channels.a, channels.g / channels.a, channels.b / channels.a, channels.a}
                          : kClear;
}

// The border is in uv: left, bottom, right, top. Slices run from the bottom left, row by row, at
// index 3 * y + x, and Picture::OpaqueAreas relies on that order.
std::vector<PicturePatch> SurveyPatches(const Bitmap& premultiplied, Vec4 border) {
    std::vector<PicturePatch> patches;
    if (border != Vec4(0)) {
        const float columns[] = {0, border.x, 1 - border.z, 1};
        const float rows[] = {0, border.y, 1 - border.w, 1};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                const Rect area{{columns[x], rows[y]}, {columns[x + 1], rows[y + 1]}};
                PicturePatch& patch = patches.emplace_back(Survey(premultiplied, area, x == 1 && y == 1));
                // True for the four sides only, not for corners or the middle. The bottom slice, x
                // 1 and y 0, is walked along axis 1 towards 0.
                if ((x == 1) != (y == 1)) {
                    const int axis = x == 1 ? 1 : 0;
                    patch.opaqueBeside =
                        OpaqueBeside(premultiplied, TexelsOf(premultiplied, area), axis, (axis == 0 ? x : y) == 0);
                }
            }
        }
    }
    // Last, so that a search from the front, as in Picture::PatchAround, meets a fitting slice
    // before the whole.
    patches.push_back(Survey(premultiplied, {Vec2(0), Vec2(1)}, false));
    return patches;
}

}  // namespace marlune
