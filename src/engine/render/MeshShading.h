// Puts a lit model on the surface being drawn. Light and fog are worked out for each vertex, which keeps a pixel
// cheap enough for a software renderer.
#pragma once

#include <span>

#include "engine/render/Bitmap.h"
#include "engine/render/Lighting.h"
#include "engine/render/Model.h"

namespace marlune {

struct MeshView {
    Mat4 worldToClip{1};
    // Where the viewer is (w = 1), or the way towards one who is infinitely far off (w = 0).
    Vec4 eye{0, 0, -1, 0};
    Lighting lighting;
    float aspect = 1;
    // Parts of the view, in clip space, that are painted over fully opaque later in the frame.
    std::span<const Rect> paintedOver;
};

struct MeshInstance {
    Mat4 localToWorld{1};
    Color tint;
    Color flash = kClear;
    float swimStrength = 0;
    float swimPhase = 0;  // in beats
    Vec2 waterOffset{0};
};

bool IsSeeThrough(const Material& material, Color tint);
// How far swimming and swaying can move a vertex, in the model's units.
float MotionReach(Model& model, const Material& material, float swimStrength);
void DrawLitModel(Model& model, const Material& material, const MeshInstance& instance, const MeshView& view);

// The model, turned by `angles` and as large as fits, with a dark outline on a clear ground; its colours are
// multiplied by their alpha. The surface being drawn is left as it was.
Bitmap DrawPortrait(Model& model, Vec3 angles, int width, int height);

}  // namespace marlune
