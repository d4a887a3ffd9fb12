/*
 * Writes the fish's picture as SVG text, and answers where a point of the sheet or of a tile lies
 * in it. Draw joins the sheet, the white tile, the eye and the coloured fins, all in the sheet's
 * units, and one outer transform turns them into pixels. SheetUv and TileUv use the same constants
 * as the drawing, so a change to the layout reaches both the picture and the mesh.
 */
#include "engine/render/fish/FishSkin.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/render/Noise.h"

namespace marlune::FishSkin {
namespace {

// The picture, in the sheet's units and with y up.
constexpr Vec2 kLow{-10, -100};
// Reaches from -10 to 110 and from -100 to 60. The sheet takes the upper 120 units, and two rows
// of six tiles the 40 below it.
constexpr Vec2 kSize{120, 160};
constexpr float kPixelsPerUnit = 4;
constexpr float kTileSize = 20;
constexpr float kTileMargin = 1.5f;  // keeps neighbours out of a tile's smaller mipmaps
constexpr int kTilesInRow = 6;
constexpr float kEdgeWidth = 1.3f;
constexpr Color kPupil{0.05f, 0.06f, 0.16f, 1};

Vec2 TileCorner(int tile) {
    // Tile 7 is the second of the second row, at (10, -80).
    return kLow + Vec2(tile % kTilesInRow, tile / kTilesInRow) * kTileSize;
}

std::string Hex(Color color) {
    const auto byte = [](float level) { return std::lround(Clamp01(level) * UINT8_MAX); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string Fill(Color color) {
    return fmt::format(R"(fill="{}" fill-opacity="{:.2f}")", Hex(color), color.a);
}

std::string Stroke(const std::string& path, Color color, float width) {
    // A colour without alpha draws nothing, which is how edges, rays and dots are left out.
    if (color.a <= 0) {
        return "";
    }
    return fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-opacity="{:.2f}" stroke-width="{:.3f}"/>)", path,
                       Hex(color), color.a, width);
}

std::string Disc(Vec2 center, float radius, Color color) {
    if (color.a <= 0) {
        return "";
    }
    return fmt::format(R"(<circle cx="{:.3f}" cy="{:.3f}" r="{:.3f}" {}/>)", center.x, center.y, radius, Fill(color));
}

// Covers the square from `low` with colours that run from one height to another.
std::string Wash(const std::string& name, const std::vector<Color>& colors, Vec2 heights, Vec2 low, float size) {
    std::string svg =
        fmt::format(R"(<linearGradient id="{}" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{}" y2="{}">)", name,
                    heights.x, heights.y);
    // The rasteriser leaves a gradient of one stop clear.
    const std::size_t lastStop = std::max<std::size_t>(colors.size() - 1, 1);
    // A single colour is used for both stops, as 1 % 1 is 0; three colours stand at 0, 0.5 and 1.
    // The list must not be empty. Hex drops the alpha, so the ground is always opaque.
    for (std::size_t stop = 0; stop <= lastStop; ++stop) {
        svg += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}"/>)", static_cast<float>(stop) / lastStop,
                           Hex(colors[stop % colors.size()]));
    }
    return svg +
           fmt::format(R"svg(</linearGradient><rect x="{0}" y="{1}" width="{2}" height="{2}" fill="url(#{3})"/>)svg",
                       low.x, low.y, size, name);
}

std::string SmoothPath(const std::vector<Vec2>& points, bool isClosed) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int index) {
        return points[isClosed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    std::string path = fmt::format("M{} {}", points[0].x, points[0].y);
    for (int index = 0; index < count - (isClosed ? 0 : 1); ++index) {
        const Vec2 end = at(index + 1);
        // Each control point lies a sixth of the way along the line between its point's two
        // neighbours, so the curve runs through every point without a kink. For an open path
        // through (0, 0), (12, 0) and (24, 12), the first stretch has its controls at (2, 0) and
        // (8, -2).
        const Vec2 leaving = at(index) + (end - at(index - 1)) / 6.0f;
        const Vec2 arriving = end - (at(index + 2) - at(index)) / 6.0f;
        path += fmt::format("C{:.2f} {:.2f} {:.2f} {:.2f} {} {}", leaving.x, leaving.y, arriving.x, arriving.y, end.x,
                            end.y);
    }
    return path;
}

// Columns across the mark's box, every other one moved up by half a step.
std::vector<Vec2> Lattice(const FishMark& mark) {
    const Vec2 low = glm::min(mark.points.front(), mark.points.back());
    const Vec2 high = glm::max(mark.points.front(), mark.points.back());
    // With a spacing of 8, columns 6.96 apart and shifted by 4 put neighbouring spots about 8
    // apart in every direction. Scales stand closer, so that they touch the next column.
    const float columnStep = mark.spacing * (mark.kind == FishMarkKind::scales ? 0.6f : 0.87f);
    std::vector<Vec2> points;
    for (int column = 0; low.x + column * columnStep <= high.x; ++column) {
        for (float y = low.y + column % 2 * mark.spacing / 2; y <= high.y; y += mark.spacing) {
            points.emplace_back(low.x + column * columnStep, y);
        }
    }
    return points;
}

std::string Spot(const FishMark& mark, Vec2 center, float size) {
    return Disc(center, size / 2 + kEdgeWidth, mark.edge) + Disc(center, size / 2, mark.color);
}

std::string Spots(const FishMark& mark) {
    Dice dice(0);
    std::string svg;
    for (const Vec2 point : Lattice(mark)) {
        const Vec2 stray = Vec2(dice.InCube()) * mark.spacing * 0.16f;
        svg += Spot(mark, point + stray, mark.size * dice.In({0.75f, 1.15f}));
    }
    return svg;
}

std::string Scales(const FishMark& mark) {
    std::string path;
    for (const Vec2 point : Lattice(mark)) {
        // An arc one spacing high that bulges towards the tail. Its tip reaches 0.75 * 0.8 = 0.6
        // of the spacing, just as far as the next column, where two scales join.
        path += fmt::format("M{0:.2f} {1:.2f}c{2:.2f} 0 {2:.2f} {3} 0 {3}", point.x, point.y - mark.spacing / 2,
                            mark.spacing * 0.8f, mark.spacing);
    }
    return Stroke(path, mark.color, mark.size);
}

std::string Mark(const FishMark& mark) {
    const std::string path = SmoothPath(mark.points, mark.kind == FishMarkKind::patch);
    std::string svg;
    switch (mark.kind) {
        case FishMarkKind::line:
            return Stroke(path, mark.edge, mark.size + 2 * kEdgeWidth) + Stroke(path, mark.color, mark.size);
        case FishMarkKind::patch:
            // Half of this stroke lies under the fill, so 1.3 units of edge show outside it.
            return Stroke(path, mark.edge, 2 * kEdgeWidth) +
                   fmt::format(R"(<path d="{}Z" {}/>)", path, Fill(mark.color));
        case FishMarkKind::spots:
            return Spots(mark);
        case FishMarkKind::scales:
            return Scales(mark);
        case FishMarkKind::spot:
            for (const Vec2 point : mark.points) {
                svg += Spot(mark, point, mark.size);
            }
    }
    return svg;
}

std::string Placed(Vec2 origin, float scale, const std::string& svg) {
    return fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", origin.x, origin.y, scale, svg);
}

std::string Sheet(const FishSketch& sketch) {
    Vec2 heights(sketch.nose.y);
    for (const Vec4& slice : sketch.body) {
        const Vec2 reach = sketch.paintedFromAbove ? Vec2(slice.w, -slice.w) : Vec2(slice.y, slice.z);
        heights = {std::max(heights.x, reach.x), std::min(heights.y, reach.y)};
    }
    // The wash covers the whole sheet and not just the body, since fins without colours take their
    // paint from here. Beyond the back and the belly the gradient carries on its end colours.
    std::string svg = Wash("body", sketch.colors, heights, {kLow.x, -kSize.x / 2}, kSize.x);
    for (const FishMark& mark : sketch.marks) {
        for (int copy = 0; copy < mark.count; ++copy) {
            svg += Placed(mark.step * static_cast<float>(copy), 1, Mark(mark));
        }
    }
    return svg;
}

// Its drawing runs from 0 to 1 inside the margin.
std::string Tile(int tile, const std::vector<Color>& colors, const std::string& drawing = "") {
    constexpr float kInside = kTileSize - 2 * kTileMargin;
    // The drawing's unit is 17 sheet units, so the ground starts at -0.088 and is 1.176 wide,
    // which fills the margin too.
    const std::string ground =
        Wash(fmt::format("tile{}", tile), colors, {0, 1}, Vec2(-kTileMargin / kInside), kTileSize / kInside);
    return Placed(TileCorner(tile) + kTileMargin, kInside, ground + drawing);
}

// It looks a little forward, and has two glints.
std::string EyeTile(const FishEye& eye) {
    constexpr Vec2 kGaze{0.46f, 0.5f};
    const std::string lid = fmt::format(R"(<path d="M-0.05 0.6L1.05 0.56V1.05H-0.05Z" {}/>)", Fill(eye.lid));
    // The dark ground shows outside the white disc, at the rim, where BuildEyes puts the back of
    // the ball.
    return Tile(kEyeTile, {Lerp(eye.iris, kPupil, 0.7f)},
                Disc(Vec2(0.5f), 0.475f, kWhite) + Disc(kGaze, 0.35f, eye.iris) + Disc(kGaze, 0.26f, kPupil) +
                    Disc({0.37f, 0.63f}, 0.11f, kWhite) + Disc({0.57f, 0.38f}, 0.05f, kWhite) + lid);
}

std::string FinTile(int tile, const FishFin& fin) {
    std::string rays;
    std::string dots;
    for (int ray = 0; ray < fin.rays; ++ray) {
        const float across = (ray + 0.5f) / fin.rays;
        rays += fmt::format("M{:.3f} 0V1", across);
        // Odd rays carry their dots 0.14 higher, so that the dots do not line up.
        for (const float reach : {0.35f, 0.68f}) {
            dots += Disc({across, reach + ray % 2 * 0.14f}, 0.04f, fin.dots);
        }
    }
    // The rim's stroke reaches from 0.87 to 1.07 and so stays inside the tile's margin. Without
    // rays, max keeps the width from dividing by 0.
    return Tile(
        tile, fin.colors,
        Stroke(rays, fin.rayColor, 0.22f / std::max(fin.rays, 1)) + dots + Stroke("M0.03 0.97H0.97", fin.edge, 0.2f));
}

}  // namespace

std::string Draw(const FishSketch& sketch) {
    // The tiles come after the sheet, so their grounds cover marks that hang down below it.
    std::string drawing = Sheet(sketch) + Tile(kWhiteTile, {kWhite}) + EyeTile(sketch.eye);
    for (int index = 0; index < std::ssize(sketch.fins); ++index) {
        if (!sketch.fins[index].colors.empty()) {
            drawing += FinTile(kFirstFinTile + index, sketch.fins[index]);
        }
    }
    // SVG counts y downwards, hence the negative scale. The sheet's (0, 0) moves to (10, -60) and
    // lands on pixel (40, 240) of 480 x 640.
    return fmt::format(R"svg(<svg width="{}" height="{}" stroke-linecap="round" stroke-linejoin="round">)svg"
                       R"svg(<g transform="scale({} {}) translate({} {})">{}</g></svg>)svg",
                       kSize.x * kPixelsPerUnit, kSize.y * kPixelsPerUnit, kPixelsPerUnit, -kPixelsPerUnit, -kLow.x,
                       -kLow.y - kSize.y, drawing);
}

Vec2 SheetUv(Vec2 point) {
    return (point - kLow) / kSize;
}

Vec2 TileUv(int tile, Vec2 share) {
    // The middle of the eye's tile is (20, -90) on the sheet, which gives (0.25, 0.0625), with y
    // counted from the bottom.
    return SheetUv(TileCorner(tile) + kTileMargin + share * (kTileSize - 2 * kTileMargin));
}

}  // namespace marlune::FishSkin
