// Coloured lines over the scene, for laying it out. They show only while RenderSystem::SetOverlayVisible is on.
#pragma once

#include "engine/base/Math.h"

namespace marlune {

struct RenderContext;

class Overlay {
public:
    explicit Overlay(RenderContext& context) : m_Context(context) {}

    // In world space.
    void Line(Vec3 from, Vec3 to, Color color);
    void WireBox(Vec3 center, Vec3 size, Color color);

private:
    RenderContext& m_Context;
};

// What a component inherits to draw on the overlay, for each camera that sees its layer.
class OverlayHandler {
public:
    virtual void OnDrawOverlay(Overlay& overlay) = 0;

protected:
    ~OverlayHandler() = default;
};

}  // namespace marlune
