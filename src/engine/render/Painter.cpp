/*
 * Turns rectangles, bordered pictures, partial fills and laid out text into quads and triangles
 * for the Batcher, which holds the transform, blend mode, depth test and masks. Sliced drawing
 * works out four lines along each axis, cuts them if asked, and sends the bands that still have an
 * area through DrawRect. Begin has to come before SetTransform, which multiplies by the
 * worldToClip that Begin stored.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/PaintBatcher.h"
#include "engine/render/Picture.h"
#include "engine/render/TextLayout.h"

namespace marlune {
namespace {

constexpr float kGlyphEdge = 0.5f;
constexpr float kWidestOutline = 0.16f;  // ems; the distance field ends a little further out
constexpr float kShadeTop = 0.75f;       // ems above the baseline
constexpr int kRadialSectors = 8;        // each ends on a corner or the middle of a side

// The four lines that part a sliced picture along one axis, and where each falls in the picture.
struct SliceLines {
    std::array<float, 4> place;
    std::array<float, 4> uv;

    // Pulls the lines into the range and moves their uv along, so the picture is cut off and not
    // squeezed. With places {0, 10, 90, 100} and uv {0, 0.25, 0.75, 1}, a cut to 0..50 gives
    // places {0, 10, 50, 50} and uv {0, 0.25, 0.5, 0.5}.
    void CutTo(float from, float to) {
        const SliceLines whole = *this;
        for (int line = 0; line < 4; ++line) {
            place[line] = std::clamp(whole.place[line], from, to);
            for (int band = 0; band < 3 && place[line] != whole.place[line]; ++band) {
                const float width = whole.place[band + 1] - whole.place[band];
                // Later bands overwrite earlier ones, so the last band that has a width and starts
                // at or before the new place decides.
                if (width > 0 && place[line] >= whole.place[band]) {
                    uv[line] = std::lerp(whole.uv[band], whole.uv[band + 1], (place[line] - whole.place[band]) / width);
                }
            }
        }
    }

    // Where a point of the picture, in uv, falls.
    float PlaceOf(float at) const {
        for (int band = 0; band < 3; ++band) {
            if (at <= uv[band + 1] && uv[band + 1] > uv[band]) {
                return std::lerp(place[band], place[band + 1], (at - uv[band]) / (uv[band + 1] - uv[band]));
            }
        }
        return place[3];
    }
};

// A picture 40 pixels wide with borders of 10, drawn 100 long at scale 1, gives places {0, 10, 90,
// 100} and uv {0, 0.25, 0.75, 1}. The scale moves only the places, since the border's share of the
// picture stays the same.
SliceLines Slice(float start, float length, float pixels, float lowBorder, float highBorder, float scale) {
    return {{start, start + lowBorder * scale, start + length - highBorder * scale, start + length},
            {0, lowBorder / pixels, 1 - highBorder / pixels, 1}};
}

// The columns and the rows.
std::pair<SliceLines, SliceLines> SlicesOf(const Picture& picture, const Rect& rect, float borderScale) {
    // One scale for both axes, so that round corners stay round.
    const Vec4 border = picture.Border();
    const Vec2 size = rect.Size();
    // Borders of 10 + 10 in a width of 10 bring the scale down to 0.5, where they just meet and
    // the middle band is empty.
    const float scale = std::min({borderScale, size.x / (border.x + border.z), size.y / (border.y + border.w)});
    return {Slice(rect.min.x, size.x, picture.Size().x, border.x, border.z, scale),
            Slice(rect.min.y, size.y, picture.Size().y, border.y, border.w, scale)};
}

}  // namespace

Painter::Painter() : m_Batcher(std::make_unique<Batcher>()) {}

Painter::~Painter() = default;

void Painter::SetTransform(const Mat4& localToWorld) {
    m_Batcher->localToClip = m_Batcher->worldToClip * localToWorld;
}

void Painter::SetBlend(BlendMode mode) {
    m_Batcher->blend = mode;
}

void Painter::DrawRect(Picture* picture, const Rect& rect, const Color& color, const Rect& uv) {
    m_Batcher->AddRect(picture, rect, uv, color);
}

void Painter::DrawSliced(Picture* picture, const Rect& rect, const Color& color, float borderScale) {
    if (picture && picture->HasBorder()) {
        DrawSlicedWithin(*picture, rect, color, borderScale, rect);
    } else {
        DrawRect(picture, rect, color);
    }
}

std::vector<Rect> Painter::OpaqueAreasOfSliced(const Picture* picture, const Rect& rect, float borderScale) {
    if (!picture) {
        return {rect};
    }
    // These come in the picture's uv. The lines that DrawSliced would use carry them onto the
    // rectangle, so `borderScale` must be the one it is drawn with.
    std::vector<Rect> areas = picture->OpaqueAreas();
    const auto [columns, rows] = SlicesOf(*picture, rect, borderScale);
    for (Rect& area : areas) {
        area = {{columns.PlaceOf(area.min.x), rows.PlaceOf(area.min.y)},
                {columns.PlaceOf(area.max.x), rows.PlaceOf(area.max.y)}};
    }
    return areas;
}

void Painter::DrawSlicedWithin(Picture& picture, const Rect& rect, const Color& color, float borderScale,
                               const Rect& cut) {
    // CutTo clamps between these limits, and std::clamp is undefined when the lower exceeds the
    // upper.
    if (cut.max.x <= cut.min.x || cut.max.y <= cut.min.y) {
        return;
    }
    // Sliced by the whole rectangle and cut afterwards, so the borders keep their size as a fill
    // grows.
    auto [columns, rows] = SlicesOf(picture, rect, borderScale);
    columns.CutTo(cut.min.x, cut.max.x);
    rows.CutTo(cut.min.y, cut.max.y);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (columns.place[x] < columns.place[x + 1] && rows.place[y] < rows.place[y + 1]) {
                DrawRect(&picture, {{columns.place[x], rows.place[y]}, {columns.place[x + 1], rows.place[y + 1]}},
                         color, {{columns.uv[x], rows.uv[y]}, {columns.uv[x + 1], rows.uv[y + 1]}});
            }
        }
    }
}

void Painter::DrawFilled(Picture* picture, const Rect& rect, const Color& color, const Fill& fill) {
    // Written this way round so that NaN draws nothing too.
    if (!(fill.amount > 0)) {
        return;
    }
    if (fill.method == FillMethod::Radial) {
        DrawRadial(picture, rect, color, fill);
        return;
    }
    const float amount = std::min(fill.amount, 1.0f);
    const float start = fill.origin == 0 ? 0 : 1 - amount;
    const Rect share = fill.method == FillMethod::Horizontal ? Rect{{start, 0}, {start + amount, 1}}
                                                             : Rect{{0, start}, {1, start + amount}};
    // The same share picks the part of the rectangle and of the picture, so the picture is
    // uncovered in place. From the far end, 0.3 covers 0.7 to 1.
    const Rect cut{rect.min + share.min * rect.Size(), rect.min + share.max * rect.Size()};
    if (picture && picture->HasBorder()) {
        DrawSlicedWithin(*picture, rect, color, 1, cut);
    } else {
        DrawRect(picture, cut, color, share);
    }
}

void Painter::DrawRadial(Picture* picture, const Rect& rect, const Color& color, const Fill& fill) {
    const auto vertexAt = [&](Vec2 uv) { return PaintVertex{{rect.min + uv * rect.Size(), 0}, uv, color}; };
    const auto rimAt = [&](float turns) {
        // Origin 0 gives a quarter turn below the x axis, straight down, and each further origin
        // adds a quarter turn anticlockwise.
        const float angle = ((fill.origin - 1) / 4.0f + (fill.clockwise ? -turns : turns)) * 2 * kPi;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        // Dividing by the longer component pushes the direction out from the circle to the square:
        // 45 degrees becomes (1, 1), which lands on uv (1, 1).
        return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // An amount of 0.3 is 2.4 sectors: three triangles, the last ending at 0.3. Above 1 the sector
    // count is the limit.
    for (int sector = 0; sector < kRadialSectors && sector < fill.amount * kRadialSectors; ++sector) {
        const float end = std::min((sector + 1.0f) / kRadialSectors, fill.amount);
        const std::array triangle{vertexAt(Vec2(0.5f)), rimAt(static_cast<float>(sector) / kRadialSectors), rimAt(end)};
        DrawTriangles(picture, triangle);
    }
}

void Painter::DrawQuad(Picture* picture, const std::array<PaintVertex, 4>& corners) {
    m_Batcher->AddPolygon(picture, corners);
}

void Painter::DrawTriangles(Picture* picture, std::span<const PaintVertex> vertices) {
    for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3) {
        m_Batcher->AddPolygon(picture, vertices.subspan(first, 3));
    }
}

// Every outline goes under every glyph, or a thick one would eat into its neighbour.
void Painter::DrawText(const TextLayout& text, Vec2 corner, const Color& tint) {
    const TextStyle& style = text.Style();
    // The shadow borrows the outline's colour and width, and is drawn even where that width is 0.
    if (style.shadowDrop != 0) {
        DrawGlyphs(text, corner - Vec2(0, style.shadowDrop), tint, true);
    }
    if (style.outlineWidth > 0) {
        DrawGlyphs(text, corner, tint, true);
    }
    DrawGlyphs(text, corner, tint, false);
}

void Painter::DrawGlyphs(const TextLayout& text, Vec2 corner, const Color& tint, bool asOutline) {
    const TextStyle& style = text.Style();
    const float growth = asOutline ? std::min(style.outlineWidth / style.size, kWidestOutline) : 0;
    // A lower edge takes in more of the field around the glyph. No growth leaves 0.5, and growth
    // of half the field's reach gives 0.25.
    const float edge = kGlyphEdge * (1 - growth / Font::kFieldReach);
    for (const PlacedGlyph& glyph : text.Glyphs()) {
        if (glyph.character <= ' ') {
            continue;
        }
        const GlyphImage& image = Font::Default().Image(glyph.character);
        if (image.texture == 0) {
            continue;
        }
        Color head = (asOutline ? style.outlineColor : glyph.color) * tint;
        Color foot = head;
        if (asOutline) {
            // An outline lies under its glyph too, and must fade sooner not to show through.
            head.a *= glyph.color.a * glyph.color.a * tint.a;
            foot = head;
        } else if (style.shade != kWhite) {
            // The shade is measured from the baseline: a glyph that stands on it or dips below has
            // the full shade at its foot, one that starts at 0.375 ems only half.
            foot = Lerp(head * style.shade, head, std::clamp(image.min.y / kShadeTop, 0.0f, 1.0f));
        }
        const Vec2 pen = corner + glyph.pen;
        const Rect place{pen + image.min * style.size, pen + image.max * style.size};
        m_Batcher->AddGlyph(image.texture, Batcher::Corners(place, {image.uvMin, image.uvMax}, foot, head), edge);
    }
}

void Painter::BeginMask() {
    m_Batcher->BeginMask();
}

void Painter::EndMask() {
    m_Batcher->EndMask();
}

void Painter::PopMask() {
    m_Batcher->PopMask();
}

void Painter::Begin(const Mat4& worldToClip) {
    m_Batcher->worldToClip = worldToClip;
    m_Batcher->depthTest = false;
    // Comes after worldToClip is set, because it copies that matrix into localToClip.
    Reset();
}

void Painter::SetDepthTest(bool isOn) {
    m_Batcher->depthTest = isOn;
}

void Painter::Flush() {
    m_Batcher->Flush();
}

long Painter::DrawCalls() {
    return Batcher::drawCalls;
}

// Leaves the depth test as it was set; Begin is what clears that.
void Painter::Reset() {
    while (m_Batcher->HasMask()) {
        m_Batcher->PopMask();
    }
    m_Batcher->localToClip = m_Batcher->worldToClip;
    m_Batcher->blend = BlendMode::Alpha;
}

}  // namespace marlune
