// Takes the pointer to widgets and 3D colliders, at the start of each frame.
#pragma once

#include <vector>

#include "engine/input/PointerHandlers.h"

namespace marlune {

class EventSystem {
public:
    // The control that took the last press, or none when it fell elsewhere. It is set before that frame's OnFrame
    // steps, so a click's listener can tell which of many buttons it came from.
    static Ref<SceneObject> CurrentSelected();
    static void SetSelected(Ref<SceneObject> object);

    static bool IsPointerOverUi();
    // The widgets at a screen point that take touches, topmost first.
    static std::vector<Ref<SceneObject>> WidgetsAt(Vec2 screenPoint);
    // The nearest collider at a screen point, as the topmost camera that sees one there sees it.
    static Ref<SceneObject> ColliderAt(Vec2 screenPoint);

private:
    friend class Engine;
    static void Dispatch();
    static void Reset();
};

}  // namespace marlune
