// What a component inherits, beside Component, to hear the pointer. Disabled components hear nothing.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace marlune {

class SceneObject;

struct PointerEvent {
    // On the virtual screen.
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    // The topmost widget under the pointer now, and the one that was under it at the press.
    Ref<SceneObject> hovered;
    Ref<SceneObject> pressed;
};

// A press goes to the widget under the pointer or else to its nearest ancestor that has a PressHandler.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // On release over the same object, however long it was held, unless another object took a drag meanwhile.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

// A drag finds its object in the same way, but on its own, so a list scrolls from over the buttons in it.
class DragHandler {
public:
    virtual bool WantsDrag() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

// For an object with a 3D collider: it hears the pointer when it is the nearest under it and no widget is in the way.
class TouchHandler {
public:
    virtual void OnPointerPress() {}
    // The pointer came over the object, held or not.
    virtual void OnPointerEnter() {}
    // Every frame between a press on the object and its release.
    virtual void OnPointerDrag() {}
    // Goes to the object that was pressed, wherever the pointer is now.
    virtual void OnPointerRelease() {}
    // A release over the object that was pressed; it comes just before OnPointerRelease.
    virtual void OnPointerTap() {}

protected:
    ~TouchHandler() = default;
};

}  // namespace marlune
