/*
 * Draws a line as a chain of quads turned towards the camera, one between each two neighbouring
 * points. Points may be stored in world or local space: WorldPoint brings them to world space for
 * drawing, and LocalBounds brings them to local space for the bounds.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/reflect/FieldList.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return worldSpace ? points[index] : Object().ToWorld(points[index]);
}

Bounds LineRenderer::LocalBounds() const {
    // Inverted limits, so the first point sets both. With no points they would stay infinite,
    // hence the check at the end.
    Vec3 low(INFINITY);
    Vec3 high(-INFINITY);
    for (const Vec3& point : points) {
        const Vec3 local = worldSpace ? Object().ToLocal(point) : point;
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    return points.empty() ? Bounds{} : Bounds{(low + high) / 2.0f, high - low};
}

void LineRenderer::Draw(RenderContext& context) {
    if (points.size() < 2) {
        return;
    }
    // The corners are worked out in world space, so no further transform may apply.
    context.painter.SetTransform(Mat4(1));
    context.painter.SetBlend(blend);
    const std::size_t last = points.size() - 1;
    const Vec2 uvStart = glm::fract(textureOffset);
    std::array<PaintVertex, 4> quad;
    for (std::size_t index = 0; index <= last; ++index) {
        const float share = static_cast<float>(index) / last;
        const Vec3 point = WorldPoint(index);
        // Taken from the previous point to the next, so that neighbouring quads share a slanted
        // joint. The two ends use their single segment.
        const Vec3 along = WorldPoint(std::min(index + 1, last)) - WorldPoint(index == 0 ? 0 : index - 1);
        // An orthographic view has one direction of sight, while in perspective it differs from
        // point to point.
        const Vec3 sight = context.camera.orthographic ? context.forward : point - context.eye;
        // At right angles to both the sight and the line, which turns the ribbon to the camera.
        // With widths 0.6 and 0.1, the middle is 0.35 wide, 0.175 to each side.
        const Vec3 side = Normalized(glm::cross(sight, along)) * Lerp(width.x, width.y, share) / 2.0f;
        const Color shade = Lerp(color, color * endTint, share);
        // The far edge of the last quad becomes the near edge of this one, so the ribbon has no
        // gaps. The right side is built in full before it is assigned, so reading `quad` there is
        // sound.
        quad = {quad[1],
                {point - side, uvStart + Vec2(share, 0) * textureScale, shade},
                {point + side, uvStart + Vec2(share, 1) * textureScale, shade},
                quad[2]};
        // The first point has no edge before it, so it only prepares the next quad.
        if (index > 0) {
            context.painter.DrawQuad(picture.get(), quad);
        }
    }
}

void LineRenderer::ListFields(FieldList& fields) {
    Renderer::ListFields(fields);
    fields.Add("points", points);
    fields.Add("worldSpace", worldSpace);
    fields.Add("width", width);
    fields.Add("color", color);
    fields.Add("endTint", endTint);
    fields.Add("picture", picture);
    fields.Add("textureOffset", textureOffset);
    fields.Add("textureScale", textureScale);
    fields.Add("blend", blend);
}

}  // namespace marlune
