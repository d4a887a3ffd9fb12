// Films the objects on its layers, looking along its object's +z. Cameras draw by rising order, each over the last.
//
//     "Camera": {"fieldOfView": 50, "far": 600, "layers": ["Default", "LY_FISH"], "background": "#0B3C7A",
//                "lighting": {"fog": "#1580B8", "fogRange": [60, 260]}}
//     "Camera": {"orthographic": true, "size": 36, "order": 10, "clear": false, "layers": ["UI"]}
//     "Camera": {"target": "Camera/FishBook/600x480", "background": "#00000000", "layers": ["LY_SHOP"]}
//
// The last one films into a picture, which any image shows by the same key.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Layers.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace marlune {

class Picture;

class Camera : public Component {
public:
    // The active camera tagged "MainCamera", or else the first to draw on the screen.
    static Ref<Camera> Main();
    // The active ones, in the order they draw.
    static std::vector<Ref<Camera>> All();

    // Screen points are on the virtual screen (or in the target's pixels), and viewport points run from 0 to 1; both
    // start at the bottom left. Their z is the distance in front of the camera, in world units.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    // Starts on the near plane.
    Ray ScreenToRay(Vec2 point) const;

    Vec2 ScreenSize() const;
    // Half the width and height of what it sees at that distance, in world units.
    Vec2 HalfViewAt(float distance) const;
    Mat4 WorldToClip() const;

    void ListFields(FieldList& fields) override;

    bool orthographic = false;
    float size = 5;  // orthographic: half the height of the view
    // Orthographic: when above 0 it replaces `size`, and keeps the scale when the screen turns.
    float pixelsPerUnit = 0;
    float fieldOfView = 60;  // vertical
    float nearClip = 0.3f;   // "near" in a prefab
    float farClip = 1000;    // "far"
    LayerMask layers = LayerMask::All();
    int order = 0;
    // Whether it starts from the background colour, or draws over what earlier cameras drew.
    bool clear = true;
    Color background{0.043f, 0.235f, 0.478f, 1};
    std::shared_ptr<Picture> target;
    // Lets post-render passes read how far away each pixel is.
    bool depthTexture = false;
    Lighting lighting;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace marlune
