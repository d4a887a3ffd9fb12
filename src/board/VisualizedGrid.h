// Draws a board's outline and cells on the engine's overlay, as far as the board manager's "show" switches ask.
#pragma once

#include "engine/render/Overlay.h"
#include "engine/scene/Component.h"

namespace marlune {

class BrizzGameManager;

// A rectangle, and the centres of the cells in it as counted from any of its corners.
struct VectorFrame {
    VectorFrame& Set(Vec2 topL, Vec2 topR, Vec2 bottomL, Vec2 bottomR, float frameZ);

    Vec3 CalculatePosFromBottomLeft(int x, int y, float step) const { return From(BottomL, {1, 1}, x, y, step); }
    Vec3 CalculatePosFromBottomRight(int x, int y, float step) const { return From(BottomR, {-1, 1}, x, y, step); }
    Vec3 CalculatePosFromTopLeft(int x, int y, float step) const { return From(TopL, {1, -1}, x, y, step); }
    Vec3 CalculatePosFromTopRight(int x, int y, float step) const { return From(TopR, {-1, -1}, x, y, step); }
    Vec3 CalculatePosFromBottomLeftHex(int x, int y, float step) const;

    Vec2 TopL{0};
    Vec2 TopR{0};
    Vec2 BottomL{0};
    Vec2 BottomR{0};
    float z = 0;

private:
    Vec3 From(Vec2 corner, Vec2 inward, int x, int y, float step) const;
};

class VisualizedGrid : public Component, public OverlayHandler {
public:
    // How much narrower, and how much taller at each end, a hexagon board is.
    float ratio() const;
    float yOffset() const;
    Vec3 TileSize2D() const;
    Vec3 TileSize2DPadded() const;
    Vec3 CellCentre(int x, int y) const;
    // Takes the corners from the board, on every refreshRate-th call.
    void SetValues();

    void OnDrawOverlay(Overlay& overlay) override;
    void ListFields(FieldList& fields) override;

    int refreshRate = 7;
    Ref<BrizzGameManager> gm;
    VectorFrame Corners;

private:
    void DrawCorner(Overlay& overlay, Vec2 corner, Vec2 inward) const;

    int internalTimer = 99;
};

}  // namespace marlune
