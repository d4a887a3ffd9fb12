// The painter's back end: gathers triangles, drops those that cannot show, and sends the rest in as few draw calls as
// their order allows. Vertices are projected here, so a change of transform never breaks a batch.
#pragma once

#include <cmath>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/GpuObject.h"
#include "engine/render/Painter.h"
#include "engine/render/Shader.h"

namespace marlune {

class Painter::Batcher {
public:
    Batcher();

    static std::array<PaintVertex, 4> Corners(const Rect& rect, const Rect& uv, const Color& foot, const Color& head);

    // Leaves out what is clear in the picture, and does without its texture where it is of one even shade.
    void AddRect(Picture* picture, const Rect& rect, const Rect& uv, const Color& color);
    // Three corners, or the four of a quad.
    void AddPolygon(Picture* picture, std::span<const PaintVertex> corners);
    // `edge` is the value of the distance field at which the glyph ends.
    void AddGlyph(unsigned texture, std::span<const PaintVertex> corners, float edge);

    void BeginMask();
    void EndMask();
    void PopMask();
    bool HasMask() const { return !m_Masks.empty(); }
    void Flush();

    Mat4 worldToClip{1};
    Mat4 localToClip{1};
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = false;
    static inline long drawCalls = 0;

private:
    enum class Look { Plain, Picture, Glyph, Stencil };
    enum class Mixing { Replace, Over, Multiply };
    enum class Stencil { Test, Raise, Lower };

    struct Vertex {
        Vec4 clip;
        Vec2 uv;
        float edge;
        Pixel color;
    };

    struct State {
        Look look = Look::Plain;
        unsigned texture = 0;
        Mixing mixing = Mixing::Over;
        Stencil stencil = Stencil::Test;
        int maskDepth = 0;
        bool depthTest = false;

        bool operator==(const State&) const = default;
    };

    // A part of the screen, from -1 to 1 each way.
    struct Area {
        float left = -1;
        float bottom = -1;
        float right = 1;
        float top = 1;

        static Area Nothing() { return {INFINITY, INFINITY, -INFINITY, -INFINITY}; }
        // Edges that only touch count as meeting.
        bool Meets(const Area& other) const;
        // Both hold some of the same inside. Polygons whose boxes only touch, such as the slices of a panel, share
        // no pixel: one on the edge between them belongs to only one.
        bool Overlaps(const Area& other) const;
        void Take(const Area& other);
    };

    // Where a run's triangles lie: the box round them all, and the boxes round each group of them that meet.
    struct Footprint {
        bool Overlaps(const Area& other) const;
        void Take(const Area& other);

        Area whole = Area::Nothing();
        std::vector<Area> parts;
    };

    struct Run {
        State state;
        Footprint footprint;
        std::vector<Vertex> vertices;
    };

    struct Batch {
        // A triangle joins an earlier run of its state when nothing that came after that run reaches into its area,
        // since then the order makes no difference to any pixel. Pictures that take turns without overlapping, such
        // as the cells of a grid with their icons and labels, so share draw calls.
        void Add(const State& state, const Vertex* triangle, const Area& area);

        std::vector<Run> runs;
    };

    struct Mask {
        Batch shape;  // kept, to be taken out of the stencil again
        Area area;
        bool isOpen = true;
    };

    bool Project(std::span<const PaintVertex> corners, float edge);
    void EmitPicture(Picture* picture, std::size_t cornerCount);
    unsigned PlaceTexels(Picture& picture, std::size_t cornerCount);
    void Emit(State state, std::size_t cornerCount);
    bool IsMaskOpen() const { return !m_Masks.empty() && m_Masks.back().isOpen; }
    Area VisibleArea() const;
    void PrepareBuffer();
    void Apply(const State& state, const State* previous);

    Batch m_Batch;
    std::vector<Vertex> m_Sent;  // the runs' vertices, one after another
    std::vector<Mask> m_Masks;
    std::array<Vertex, 4> m_Projected{};
    Area m_ProjectedArea;
    bool m_IsProjectedOpaque = false;
    std::vector<Shader> m_Shaders;  // by Look
    GpuObject m_Buffer;
    GpuObject m_Layout;
};

}  // namespace marlune
