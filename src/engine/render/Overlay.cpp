/*
 * Draws world-space lines as thin quads that face the camera, through the context's painter.
 * WireBox is made of calls to Line, so its edges keep the same width on the screen.
 */
#include "engine/render/Overlay.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace marlune {
namespace {

constexpr float kLinePixels = 3;

}  // namespace

void Overlay::Line(Vec3 from, Vec3 to, Color color) {
    const Vec3 side = Normalized(glm::cross(m_Context.forward, to - from));
    const auto halfWidthAt = [&](Vec3 point) {
        const Camera& camera = m_Context.camera;
        const float distance = glm::dot(point - m_Context.eye, m_Context.forward);
        // Half the view's height spans half the screen's pixels, so this comes to 1.5 pixels on
        // either side of the line.
        return side * camera.HalfViewAt(distance).y * kLinePixels / camera.ScreenSize().y;
    };
    m_Context.painter.DrawQuad(nullptr, {{{from - halfWidthAt(from), {}, color},
                                          {to - halfWidthAt(to), {}, color},
                                          {to + halfWidthAt(to), {}, color},
                                          {from + halfWidthAt(from), {}, color}}});
}

void Overlay::WireBox(Vec3 center, Vec3 size, Color color) {
    const auto cornerAt = [&](int bits) {
        return center + size * (Vec3(bits & 1, bits >> 1 & 1, bits >> 2 & 1) - 0.5f);
    };
    for (int corner = 0; corner < 8; ++corner) {
        for (const int axis : {1, 2, 4}) {
            // Starting just from corners whose bit is clear draws the twelve edges once.
            if ((corner & axis) == 0) {
                Line(cornerAt(corner), cornerAt(corner | axis), color);
            }
        }
    }
}

}  // namespace marlune
