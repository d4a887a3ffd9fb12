// Draws flat things: pictures, triangles and text, tinted and masked. Calls are batched and reach the graphics card in
// order. A renderer gets its painter from the RenderContext, with the transform and blend mode reset.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"

namespace marlune {

class Picture;
class TextLayout;

MARLUNE_ENUM(BlendMode, Alpha, Add, Multiply);

// The ways a picture can be revealed bit by bit. Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial 0 bottom, 1 right, 2 top, 3 left.
MARLUNE_ENUM(FillMethod, Horizontal, Vertical, Radial);

struct Fill {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1;
    bool clockwise = true;
};

struct PaintVertex {
    Vec3 position{0};
    Vec2 uv{0};  // (0, 0) is the picture's bottom left corner
    Color color{1, 1, 1, 1};
};

// Wherever a picture is asked for, null draws plain colour.
class Painter {
public:
    Painter();
    ~Painter();

    // From the space of the calls that follow to the world.
    void SetTransform(const Mat4& localToWorld);
    void SetBlend(BlendMode mode);

    void DrawRect(Picture* picture, const Rect& rect, const Color& color, const Rect& uv = {{0, 0}, {1, 1}});
    // Stretches only what is inside the picture's border, which is drawn `borderScale` units to the pixel and shrinks
    // in proportion when the rectangle is too small for it.
    void DrawSliced(Picture* picture, const Rect& rect, const Color& color, float borderScale = 1);
    // The parts of the rectangle that DrawSliced covers fully opaque with an opaque colour, once the picture is ready.
    static std::vector<Rect> OpaqueAreasOfSliced(const Picture* picture, const Rect& rect, float borderScale = 1);
    // A straight fill of a picture with a border cuts the sliced picture.
    void DrawFilled(Picture* picture, const Rect& rect, const Color& color, const Fill& fill);
    // Corners in order around the quad.
    void DrawQuad(Picture* picture, const std::array<PaintVertex, 4>& corners);
    // Three vertices for each triangle.
    void DrawTriangles(Picture* picture, std::span<const PaintVertex> vertices);
    // `corner` is the bottom left corner of the box that the text was laid out in.
    void DrawText(const TextLayout& text, Vec2 corner, const Color& tint = {1, 1, 1, 1});

    // What is drawn between BeginMask and EndMask does not show; until PopMask, the rest shows only where that was at
    // least half opaque. Masks nest, and may be rotated.
    void BeginMask();
    void EndMask();
    void PopMask();

    // For the render system.
    void Begin(const Mat4& worldToClip);
    void SetDepthTest(bool isOn);
    void Flush();
    // Undoes whatever a renderer left behind, open masks included.
    void Reset();
    // By every painter so far: what batching saves shows here.
    static long DrawCalls();

private:
    void DrawSlicedWithin(Picture& picture, const Rect& rect, const Color& color, float borderScale, const Rect& cut);
    void DrawRadial(Picture* picture, const Rect& rect, const Color& color, const Fill& fill);
    void DrawGlyphs(const TextLayout& text, Vec2 corner, const Color& tint, bool asOutline);

    class Batcher;
    std::unique_ptr<Batcher> m_Batcher;
};

}  // namespace marlune
