/*
 * Works out where a board's corners and cells lie and draws them as lines and boxes. Each overlay
 * pass first lets SetValues refresh the frame in Corners, and then both the corner marks and the
 * cell boxes are placed from that shared frame. OnDrawOverlay returns early without a board
 * manager; the size, centre and refresh methods rely on gm being set.
 */
#include "board/VisualizedGrid.h"

#include "board/BrizzGameManager.h"
#include "engine/reflect/FieldList.h"

namespace marlune {
namespace {

constexpr float kHexagonOverhang = 0.25f;
constexpr float kTileThickness = 0.01f;
constexpr float kCornerLift = 0.5f;

}  // namespace

VectorFrame& VectorFrame::Set(Vec2 topL, Vec2 topR, Vec2 bottomL, Vec2 bottomR, float frameZ) {
    return *this = {topL, topR, bottomL, bottomR, frameZ};
}

// The half puts the result in the middle of a cell. From a top right corner at (10, 8) with step
// 2, cell (0, 0) is centred on (9, 7) and cell (1, 0) on (7, 7).
Vec3 VectorFrame::From(Vec2 corner, Vec2 inward, int x, int y, float step) const {
    return {corner + inward * (Vec2(x, y) + 0.5f) * step, z};
}

// Even columns go up and odd ones down by a quarter step, so neighbouring columns stand half a
// cell apart.
Vec3 VectorFrame::CalculatePosFromBottomLeftHex(int x, int y, float step) const {
    const Vec3 square = CalculatePosFromBottomLeft(x, y, step);
    const float lift = x % 2 == 0 ? kHexagonOverhang : -kHexagonOverhang;
    return {square.x * BrizzGameManager::kHexagonColumnRatio, square.y + lift * step, z};
}

void VisualizedGrid::ListFields(FieldList& fields) {
    fields.Add("refreshRate", refreshRate);
    fields.Add("gm", gm);
}

float VisualizedGrid::ratio() const {
    return gm && gm->IsHexagon() ? BrizzGameManager::kHexagonColumnRatio : 1;
}

float VisualizedGrid::yOffset() const {
    return gm && gm->IsHexagon() ? kHexagonOverhang : 0;
}

Vec3 VisualizedGrid::TileSize2D() const {
    return {Vec2(gm->size * ratio()), kTileThickness};
}

// With size 2 on a square board and 20 percent padding, a side is 1.6.
Vec3 VisualizedGrid::TileSize2DPadded() const {
    return {Vec2(TileSize2D()) * (1 - gm->paddingPercentage / 100), kTileThickness};
}

Vec3 VisualizedGrid::CellCentre(int x, int y) const {
    return gm->IsHexagon() ? Corners.CalculatePosFromBottomLeftHex(x, y, gm->size)
                           : Corners.CalculatePosFromBottomLeft(x, y, gm->size);
}

// The timer starts at 99, so with the default rate of 7 the first call refreshes at once. The next
// six return early and the seventh refreshes again.
void VisualizedGrid::SetValues() {
    if (++internalTimer < refreshRate) {
        return;
    }
    internalTimer = 0;
    const Vec3 centre = gm->Object().Position();
    const Vec2 half = Vec2(gm->boardWidth, gm->boardHeight) * gm->size / 2.0f;
    const Vec2 low = Vec2(centre) - half;
    const Vec2 high = Vec2(centre) + half;
    Corners.Set({low.x, high.y}, high, low, {high.x, low.y}, centre.z);
}

void VisualizedGrid::OnDrawOverlay(Overlay& overlay) {
    if (!gm) {
        return;
    }
    SetValues();
    if (gm->showCorners) {
        DrawCorner(overlay, Corners.TopL, {1, -1});
        DrawCorner(overlay, Corners.TopR, {-1, -1});
        DrawCorner(overlay, Corners.BottomL, {1, 1});
        DrawCorner(overlay, Corners.BottomR, {-1, 1});
    }
    for (int x = 0; x < gm->boardWidth; ++x) {
        for (int y = 0; y < gm->boardHeight; ++y) {
            if (gm->showGrid) {
                overlay.WireBox(CellCentre(x, y), TileSize2D(), kGreen);
            }
            if (gm->showPaddedTile) {
                overlay.WireBox(CellCentre(x, y), TileSize2DPadded(), kBlue);
            }
        }
    }
}

// Draws two strokes, each one cell long, from the tip into the board; an inward of (1, -1) gives
// one to the right and one down.
void VisualizedGrid::DrawCorner(Overlay& overlay, Vec2 corner, Vec2 inward) const {
    const Vec3 tip{corner.x * ratio(), corner.y - inward.y * yOffset(), Corners.z - kCornerLift};
    overlay.Line(tip, tip + kRight * inward.x * gm->size, kRed);
    overlay.Line(tip, tip + kUp * inward.y * gm->size, kRed);
}

}  // namespace marlune
