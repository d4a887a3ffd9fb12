/*
 * Gathers painted polygons into runs of triangles that share one GL state, to save draw calls.
 * Project moves a polygon's corners into clip space and leaves them, with their area and opacity,
 * in members that Emit then reads, so no other polygon may be projected in between. Emit cuts them
 * into triangles for the batch. A mask goes from BeginMask through its shape to EndMask, then its
 * contents, then PopMask, and is kept in the stencil buffer. Flush sends the runs in order and
 * empties the batch.
 */
#include "engine/render/PaintBatcher.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/Font.h"
#include "engine/render/Gl.h"
#include "engine/render/Picture.h"

namespace marlune {
namespace {

constexpr float kThinnestPatch = 1e-4f;  // in uv
// Uv this far outside 0..1 still reads only the picture's own border of a shared texture.
constexpr float kUvRounding = 1e-4f;
// How far back a triangle looks for a run to join; beyond that the search would cost more than the draw call.
constexpr std::size_t kRunsLookedBack = 24;

// One source serves all the looks, chosen by defines. Positions arrive in clip space already, so
// polygons painted under different transforms can share a draw call.
constexpr const char* kPaintShader = R"(
varying vec2 uv;
varying vec4 tint;
#ifdef GLYPH
flat varying float edge;
#endif

#ifdef VERTEX
layout(location = 0) in vec4 aClip;
layout(location = 1) in vec3 aUvAndEdge;
layout(location = 2) in vec4 aColor;
void main() {
    gl_Position = aClip;
    uv = aUvAndEdge.xy;
    tint = aColor;
#ifdef GLYPH
    edge = aUvAndEdge.z;
#endif
}
#else
uniform sampler2D image;
out vec4 result;
void main() {
#if defined(PICTURE)
    // Only the nearest mipmap is read, which is cheap; the bias keeps it from being a blurry one.
    result = texture(image, uv, -0.45) * tint;
#elif defined(GLYPH)
    float field = texture(image, uv).r;
    float fieldPerPixel = length(vec4(dFdx(uv), dFdy(uv))) * FIELD_PER_UV * 0.7071;
    result = tint * clamp((field - edge) / fieldPerPixel + 0.5, 0.0, 1.0);
#elif defined(STENCIL)
    if (texture(image, uv).a < 0.5) discard;
    result = tint;
#else
    result = tint;
#endif
}
#endif
)";

}  // namespace

Painter::Batcher::Batcher() {
    const std::string glyph = "#define GLYPH\n#define FIELD_PER_UV " + std::to_string(Font::FieldPerUv());
    // Apply picks a shader by the number of its Look, so this order must match that enum: plain,
    // picture, glyph, stencil.
    for (const std::string& defines :
         {std::string(), std::string("#define PICTURE"), glyph, std::string("#define STENCIL")}) {
        m_Shaders.emplace_back("paint", kPaintShader, defines);
    }
}

// Touching counts here but not in Overlaps. Areas from 0 to 1 and from 1 to 2 meet, and so can
// share a box, yet neither covers the other, so their drawing order is free.
bool Painter::Batcher::Area::Meets(const Area& other) const {
    return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
}

void Painter::Batcher::Area::Take(const Area& other) {
    *this = {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
             std::max(top, other.top)};
}

bool Painter::Batcher::Area::Overlaps(const Area& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
}

bool Painter::Batcher::Footprint::Overlaps(const Area& other) const {
    return whole.Overlaps(other) && std::ranges::any_of(parts, [&](const Area& part) { return part.Overlaps(other); });
}

// The triangles of a picture, a sliced panel or a line of text touch one another and share a box; a grid's cells stay
// apart, so that what is drawn between two of them can still join a later run.
void Painter::Batcher::Footprint::Take(const Area& other) {
    whole.Take(other);
    if (!parts.empty() && parts.back().Meets(other)) {
        parts.back().Take(other);
    } else {
        parts.push_back(other);
    }
}

void Painter::Batcher::Batch::Add(const State& state, const Vertex* triangle, const Area& area) {
    Run* joined = nullptr;
    // Tested first because the unsigned subtraction would wrap with few runs. With 30 runs, the
    // search covers indices 29 down to 6.
    const std::size_t oldest = runs.size() > kRunsLookedBack ? runs.size() - kRunsLookedBack : 0;
    // Joining an older run draws the triangle before all the runs that came after it, so the
    // search ends at the first one that it overlaps. The state is compared before that: in a run
    // of its own state the triangle goes last and still covers what it should.
    for (std::size_t index = runs.size(); index > oldest; --index) {
        Run& run = runs[index - 1];
        if (run.state == state) {
            joined = &run;
            break;
        }
        if (run.footprint.Overlaps(area)) {
            break;
        }
    }
    if (!joined) {
        joined = &runs.emplace_back(Run{.state = state});
    }
    joined->vertices.insert(joined->vertices.end(), triangle, triangle + 3);
    joined->footprint.Take(area);
}

std::array<PaintVertex, 4> Painter::Batcher::Corners(const Rect& rect, const Rect& uv, const Color& foot,
                                                     const Color& head) {
    return {{{{rect.min.x, rect.min.y, 0}, {uv.min.x, uv.min.y}, foot},
             {{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}, foot},
             {{rect.max.x, rect.max.y, 0}, {uv.max.x, uv.max.y}, head},
             {{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}, head}}};
}

void Painter::Batcher::AddRect(Picture* picture, const Rect& rect, const Rect& uv, const Color& color) {
    std::array corners = Corners(rect, uv, color, color);
    // Projected whole at first, so that a rectangle out of sight ends here before its picture is
    // asked for a place or a patch.
    if (!Project(corners, 0)) {
        return;
    }
    // Neither flipped, nor a mere line of the picture that is stretched between two borders.
    const bool isUpright = std::min(uv.Size().x, uv.Size().y) > kThinnestPatch;
    const PicturePatch* patch =
        picture && isUpright && picture->Place().texture != 0 ? picture->PatchAround(uv) : nullptr;
    if (!patch) {
        EmitPicture(picture, corners.size());
        return;
    }
    // Cuts off the part of the patch where nothing is painted, which would cost pixels without
    // showing.
    const Rect painted{glm::max(uv.min, patch->painted.min), glm::min(uv.max, patch->painted.max)};
    if (painted.min.x >= painted.max.x || painted.min.y >= painted.max.y) {
        return;
    }
    // The sides that stay must not move by a rounding, or seams would open between slices.
    const Vec2 scale = rect.Size() / uv.Size();
    // With a rect from 0 to 100, uv from 0 to 1 and paint from 0.25 to 1, the left side moves to
    // 25 and the right stays at exactly 100.
    const Rect place{rect.min + (painted.min - uv.min) * scale, rect.max - (uv.max - painted.max) * scale};
    corners = Corners(place, painted, color, color);
    // A plain polygon belongs to a mask however faint it is.
    const bool isEven = patch->shade && (!IsMaskOpen() || patch->shade->At(painted.Center()).a >= 1);
    for (PaintVertex& corner : corners) {
        corner.color = isEven ? color * patch->shade->At(corner.uv) : color;
    }
    AddPolygon(isEven ? nullptr : picture, corners);
}

void Painter::Batcher::AddPolygon(Picture* picture, std::span<const PaintVertex> corners) {
    // Tested first, so that a picture which never shows is never rasterised.
    if (Project(corners, 0)) {
        EmitPicture(picture, corners.size());
    }
}

void Painter::Batcher::EmitPicture(Picture* picture, std::size_t cornerCount) {
    State state{.look = picture ? Look::Picture : Look::Plain};
    if (picture && (state.texture = PlaceTexels(*picture, cornerCount)) == 0) {
        return;
    }
    // What is fully opaque needs no blending. Emit comes later and may still change this to
    // Multiply.
    if (m_IsProjectedOpaque && (!picture || picture->IsOpaque())) {
        state.mixing = Mixing::Replace;
    }
    Emit(state, cornerCount);
}

// Moves the projected corners' uv to where the picture lies in its texture, and gives that texture. In a shared one
// its neighbours lie beyond its edges, so uv outside 0..1, which is to repeat its edge, takes a texture of its own.
unsigned Painter::Batcher::PlaceTexels(Picture& picture, std::size_t cornerCount) {
    const std::span corners(m_Projected.data(), cornerCount);
    const auto isInside = [](const Vertex& corner) {
        return std::min(corner.uv.x, corner.uv.y) >= -kUvRounding &&
               std::max(corner.uv.x, corner.uv.y) <= 1 + kUvRounding;
    };
    if (!std::ranges::all_of(corners, isInside)) {
        return picture.Texture();
    }
    const PicturePlace place = picture.Place();
    for (Vertex& corner : corners) {
        // With a place from 0.5 to 0.75, a uv of 0.5 becomes 0.625. The corners are changed in
        // place, so this must run once per projection.
        corner.uv = place.uv.min + corner.uv * place.uv.Size();
    }
    return place.texture;
}

void Painter::Batcher::AddGlyph(unsigned texture, std::span<const PaintVertex> corners, float edge) {
    if (Project(corners, edge)) {
        Emit({.look = Look::Glyph, .texture = texture}, corners.size());
    }
}

// False when nothing of the polygon can show. Spelt out in floats, as every corner of every frame passes through here.
bool Painter::Batcher::Project(std::span<const PaintVertex> corners, float edge) {
    const float* m = &localToClip[0].x;
    Area area = Area::Nothing();
    // In an open mask even a fully transparent polygon counts, as it shapes the mask without
    // showing a colour.
    bool showsAtAll = IsMaskOpen();
    std::size_t cornersBehindCamera = 0;
    m_IsProjectedOpaque = true;
    Vertex* vertex = m_Projected.data();
    for (const PaintVertex& corner : corners) {
        const Vec3& p = corner.position;
        Vec4& clip = vertex->clip;
        clip.x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
        clip.y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
        clip.z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
        clip.w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        cornersBehindCamera += clip.w <= 0 ? 1 : 0;
        const float x = clip.x / clip.w;
        const float y = clip.y / clip.w;
        area = {std::min(area.left, x), std::min(area.bottom, y), std::max(area.right, x), std::max(area.top, y)};

        // With colours multiplied by alpha, adding light is ordinary blending that hides nothing.
        const Color& color = corner.color;
        const float alpha = std::clamp(color.a, 0.0f, 1.0f);
        vertex->color =
            Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, blend == BlendMode::Add ? 0 : alpha});
        vertex->uv = corner.uv;
        vertex->edge = edge;
        showsAtAll |= alpha > 0;
        // Judged by the packed byte that is drawn. Added light has alpha 0 there, so it is not
        // taken for opaque and keeps its blending.
        m_IsProjectedOpaque &= vertex->color.a == UINT8_MAX;
        ++vertex;
    }
    showsAtAll &= cornersBehindCamera < corners.size();
    // Dividing by a w of 0 or less gives no usable position. With such a corner the polygon is
    // taken to cover the whole view, which may cost a draw call but does not hide it wrongly.
    m_ProjectedArea = cornersBehindCamera > 0 ? Area{} : area;
    const Area visible = VisibleArea();
    const Area& own = m_ProjectedArea;
    return showsAtAll && own.left < visible.right && own.right > visible.left && own.bottom < visible.top &&
           own.top > visible.bottom;
}

Painter::Batcher::Area Painter::Batcher::VisibleArea() const {
    // The innermost closed mask is enough, as EndMask has already cut its area to the masks around
    // it. Open ones are passed over, since their shape is still growing.
    for (std::size_t depth = m_Masks.size(); depth > 0; --depth) {
        if (!m_Masks[depth - 1].isOpen) {
            return m_Masks[depth - 1].area;
        }
    }
    return {};
}

void Painter::Batcher::Emit(State state, std::size_t cornerCount) {
    state.maskDepth = static_cast<int>(m_Masks.size());
    state.depthTest = depthTest;
    if (blend == BlendMode::Multiply) {
        state.mixing = Mixing::Multiply;
    }
    Mask* openMask = IsMaskOpen() ? &m_Masks.back() : nullptr;
    if (openMask) {
        // A mask's shape is tested against the depth outside it and raises the pixels it passes by
        // one. In a first mask that is from 0 to 1, and its contents then test for 1. Where two
        // polygons of the shape overlap, the second finds 1 instead of 0 and does not count twice.
        state = {.look = state.texture ? Look::Stencil : Look::Plain,
                 .texture = state.texture,
                 .stencil = Stencil::Raise,
                 .maskDepth = state.maskDepth - 1};
        openMask->area.Take(m_ProjectedArea);
    }
    // A fan around the first corner, which suits convex polygons: four corners give 0-1-2 and
    // 0-2-3, fewer than three give nothing.
    for (std::size_t last = 2; last < cornerCount; ++last) {
        const Vertex triangle[] = {m_Projected[0], m_Projected[last - 1], m_Projected[last]};
        m_Batch.Add(state, triangle, m_ProjectedArea);
        // A second copy of the shape is kept for PopMask, which has to draw it again.
        if (openMask) {
            openMask->shape.Add(state, triangle, m_ProjectedArea);
        }
    }
}

void Painter::Batcher::BeginMask() {
    m_Masks.push_back({.shape = {}, .area = Area::Nothing()});
}

void Painter::Batcher::EndMask() {
    // Taken while this mask is still open; once it is closed, VisibleArea would give the mask's
    // own area.
    const Area outer = VisibleArea();
    Mask& mask = m_Masks.at(m_Masks.size() - 1);
    mask.isOpen = false;
    mask.area = {std::max(mask.area.left, outer.left), std::max(mask.area.bottom, outer.bottom),
                 std::min(mask.area.right, outer.right), std::min(mask.area.top, outer.top)};
}

void Painter::Batcher::PopMask() {
    Batch shape = std::move(m_Masks.at(m_Masks.size() - 1).shape);
    m_Masks.pop_back();
    // Drawing the shape again one level deeper takes its pixels back to the value outside the
    // mask. The runs go straight to the end instead of through Add, so they stay behind the
    // contents that still need the mask.
    for (Run& run : shape.runs) {
        run.state.stencil = Stencil::Lower;
        ++run.state.maskDepth;
        m_Batch.runs.push_back(std::move(run));
    }
}

void Painter::Batcher::Flush() {
    if (m_Batch.runs.empty()) {
        return;
    }
    m_Sent.clear();
    for (const Run& run : m_Batch.runs) {
        m_Sent.insert(m_Sent.end(), run.vertices.begin(), run.vertices.end());
    }
    PrepareBuffer();
    glBufferData(GL_ARRAY_BUFFER, m_Sent.size() * sizeof(Vertex), m_Sent.data(), GL_STREAM_DRAW);
    // Paint may be tested against the scene's depth but leaves no depth of its own.
    glDepthMask(GL_FALSE);
    int first = 0;
    const State* previous = nullptr;
    for (const Run& run : m_Batch.runs) {
        const auto count = static_cast<int>(run.vertices.size());
        Apply(run.state, previous);
        glDrawArrays(GL_TRIANGLES, first, count);
        ++drawCalls;
        first += count;
        previous = &run.state;
    }
    m_Batch.runs.clear();
    ResetGlState();
}

void Painter::Batcher::PrepareBuffer() {
    const bool isNew = !m_Buffer;
    if (isNew) {
        m_Buffer = GpuObject(GpuObject::Kind::Buffer);
        m_Layout = GpuObject(GpuObject::Kind::VertexArray);
    }
    glBindVertexArray(m_Layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer.Id());
    if (isNew) {
        DescribeAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, clip));
        // Three floats from uv onwards take in the edge as well, so edge must directly follow uv
        // in Vertex.
        DescribeAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
        DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    }
}

void Painter::Batcher::Apply(const State& state, const State* previous) {
    if (!previous || previous->look != state.look) {
        m_Shaders[static_cast<int>(state.look)].Use();
    }
    // Looks without a texture do not read one, so the last binding can stay.
    if (state.texture != 0) {
        glBindTexture(GL_TEXTURE_2D, state.texture);
    }
    SetGlSwitch(GL_BLEND, state.mixing != Mixing::Replace);
    // Colours are already multiplied by alpha. Multiply gives source * target + target * (1 -
    // alpha): an opaque 0.5 over 0.8 leaves 0.4, and alpha 0 leaves the target as it was.
    glBlendFunc(state.mixing == Mixing::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetGlSwitch(GL_DEPTH_TEST, state.depthTest);

    // A pixel's stencil value is the number of masks that it is inside.
    const bool showsColor = state.stencil == Stencil::Test;
    // Needed at depth 0 too when a shape is drawn, because the stencil does not change while its
    // test is off.
    SetGlSwitch(GL_STENCIL_TEST, state.maskDepth > 0 || !showsColor);
    glStencilFunc(GL_EQUAL, state.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, showsColor ? GL_KEEP : state.stencil == Stencil::Raise ? GL_INCR : GL_DECR);
    glColorMask(showsColor, showsColor, showsColor, showsColor);
}

}  // namespace marlune
