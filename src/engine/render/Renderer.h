// The base of every component that draws. A camera draws the renderers on its layers by sorting layer, then by sorting
// order, then solid ones first, then from far to near, and last in the order of the tree.
//
// Every renderer takes these in a prefab:  "sortingLayer": "UI_GUIDE", "sortingOrder": 3, "depthTest": false,
// "sortingNudge": 0.01
// The sorting layers are listed, from back to front, in "SortingLayers.json" in the resource folder.
#pragma once

#include <span>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace marlune {

class Camera;
class Painter;
struct Lighting;

// What a renderer draws with, for one camera.
struct RenderContext {
    const Camera& camera;
    Painter& painter;
    Mat4 worldToClip{1};
    // The camera's pose, for what turns to face it.
    Vec3 eye{0};
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    // Whether a mesh has been drawn yet. Until then nothing can be hidden, and depth is neither cleared nor tested.
    bool hasDepth = false;
    // Parts of the view, in clip space, that later cameras paint over fully opaque: what lies wholly inside one need
    // not be drawn.
    std::span<const Rect> paintedOver;
};

class Renderer : public Component {
public:
    // The place of a sorting layer from the back. Throws for an unknown name.
    static int SortingLayerRank(const std::string& name);

    // In the object's own space. Both hold while the renderer is hidden or disabled.
    virtual Bounds LocalBounds() const { return {}; }
    Bounds WorldBounds() const;

    virtual void Draw(RenderContext& context) = 0;
    // A solid renderer hides what is behind it by depth, and so is drawn early.
    virtual bool IsSolid() const { return false; }
    // False for one that a camera should pass over, because another renderer draws it or there is nothing to see.
    virtual bool IsDrawnByCamera() const { return true; }

    void ListFields(FieldList& fields) override;

    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    // A blended renderer counts as this much nearer when put in order, without moving. When an effect plays many times
    // side by side, nudging each of its layers a little further lets that layer of all of them be drawn together,
    // in one draw call, where otherwise the layers of one would take turns with those of the next.
    float sortingNudge = 0;
    // Whether nearer meshes hide it.
    bool depthTest = true;
};

}  // namespace marlune
