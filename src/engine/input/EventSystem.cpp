/*
 * Turns the pointer's state in each frame into calls on handlers. A dispatch finds the topmost
 * widget under the pointer and, only where there is none, a collider, then passes them to the
 * press, hold or release step. The press writes its targets into one shared gesture, and the later
 * steps go to those targets, whatever is under the pointer by then. The selection and the entered
 * collider are kept apart from the gesture, so they outlast it until they are replaced or reset.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

namespace marlune {
namespace {

// How far the pointer moves, in screen pixels, before a press becomes a drag.
constexpr float kDragThreshold = 18;

// What one press has taken hold of.
struct Gesture {
    // Position, delta and hovered are refreshed by each dispatch that is not idle, button down or
    // not. The press fields are filled in by Press alone.
    PointerEvent event;
    Ref<SceneObject> pressTarget;
    Ref<SceneObject> dragTarget;
    Ref<SceneObject> touched;
    bool dragging = false;
};

Gesture gesture;
Ref<SceneObject> selected;
Ref<SceneObject> entered;

// The cast goes from Component across to a sibling base class, so it has to be dynamic. Null,
// inactive and disabled components all give null.
template <class Handler>
Handler* AsHandler(Component* component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

// The climb starts at the object itself. A component that is disabled or fails the test does not
// end it, so an inner list that wants no drag leaves it to an outer one.
template <class Handler, class Test>
Ref<SceneObject> NearestWith(Ref<SceneObject> object, Test accepts) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (const Handler* handler = AsHandler<Handler>(component.get()); handler && accepts(*handler)) {
                return object;
            }
        }
    }
    return nullptr;
}

template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    return NearestWith<Handler>(object, [](const Handler&) { return true; });
}

// Each handler may remove the others, or the object.
template <class Handler, class... Parameters, class... Arguments>
void Send(Ref<SceneObject> object, void (Handler::*hook)(Parameters...), const Arguments&... arguments) {
    if (!object) {
        return;
    }
    // References are copied first, since a hook that changes the object's components would upset a
    // loop over them.
    std::vector<Ref<Component>> listeners;
    for (const auto& component : object->Components()) {
        listeners.emplace_back(*component);
    }
    const std::string where = "the pointer's handler on " + object->Path();
    for (const Ref<Component>& listener : listeners) {
        // Checked again just before the call, so a listener that an earlier one has disabled is
        // passed over.
        if (Handler* handler = AsHandler<Handler>(listener.Get())) {
            Guarded(where, [&] { (handler->*hook)(arguments...); });
        }
    }
}

void Press(Ref<SceneObject> collider) {
    PointerEvent& event = gesture.event;
    event.pressPosition = event.position;
    event.pressed = event.hovered;
    gesture.dragging = false;
    gesture.touched = collider;
    gesture.pressTarget = NearestWith<PressHandler>(event.hovered);
    // WantsDrag is asked at the press and not again while the gesture lasts.
    gesture.dragTarget = NearestWith<DragHandler>(event.hovered, std::mem_fn(&DragHandler::WantsDrag));

    // The nearest Selectable decides alone: one that is not interactable clears the selection and
    // does not pass it to a control further up. This is settled before OnPointerDown, so its
    // listeners already see the new selection.
    const Ref<SceneObject> control = NearestWith<Selectable>(event.hovered);
    selected = control && control->Require<Selectable>().IsInteractable() ? control : nullptr;
    Send(gesture.pressTarget, &PressHandler::OnPointerDown, event);
    Send(gesture.touched, &TouchHandler::OnPointerPress);
}

void Hold() {
    const PointerEvent& event = gesture.event;
    // From a press at (100, 100), a move to (100, 110) is still a press, and one to (100, 118)
    // begins a drag. Coming back closer does not end it.
    if (!gesture.dragging && gesture.dragTarget &&
        glm::distance(event.position, event.pressPosition) >= kDragThreshold) {
        gesture.dragging = true;
        // When another object takes the drag, the pressed one gets its OnPointerUp now. Emptying
        // the target keeps Release from sending it a second one, or a click.
        if (gesture.pressTarget != gesture.dragTarget) {
            Send(std::exchange(gesture.pressTarget, nullptr), &PressHandler::OnPointerUp, event);
        }
        Send(gesture.dragTarget, &DragHandler::OnBeginDrag, event);
    }
    // This can follow OnBeginDrag in the same frame. The delta is that frame's alone: after two
    // moves of 10 pixels the drag begins at 20, but OnDrag gets 10.
    if (gesture.dragging && event.delta != Vec2(0)) {
        Send(gesture.dragTarget, &DragHandler::OnDrag, event);
    }
    Send(gesture.touched, &TouchHandler::OnPointerDrag);
}

// A control that has not been dragged off keeps its click even when something has come to cover it since the press.
bool IsReleasedOnPressTarget(const Gesture& ended) {
    if (!ended.pressTarget) {
        return false;
    }
    // Past the threshold the release still counts if the nearest PressHandler under the pointer is
    // the pressed one, as when the pointer slides 30 pixels along a wide button.
    return glm::distance(ended.event.position, ended.event.pressPosition) < kDragThreshold ||
           NearestWith<PressHandler>(ended.event.hovered) == ended.pressTarget;
}

void Release(Ref<SceneObject> collider) {
    // The shared gesture is emptied before any handler runs, and the calls below work from this
    // copy, whatever a handler does meanwhile.
    const Gesture ended = std::exchange(gesture, {});
    Send(ended.pressTarget, &PressHandler::OnPointerUp, ended.event);
    if (IsReleasedOnPressTarget(ended)) {
        Send(ended.pressTarget, &PressHandler::OnPointerClick, ended.event);
    }
    if (ended.dragging) {
        Send(ended.dragTarget, &DragHandler::OnEndDrag, ended.event);
    }
    if (collider == ended.touched) {
        Send(ended.touched, &TouchHandler::OnPointerTap);
    }
    Send(ended.touched, &TouchHandler::OnPointerRelease);
}

Ref<SceneObject> TopWidgetAt(Vec2 screenPoint) {
    const std::vector<Ref<SceneObject>> widgets = EventSystem::WidgetsAt(screenPoint);
    return widgets.empty() ? nullptr : widgets.front();
}

}  // namespace

Ref<SceneObject> EventSystem::CurrentSelected() {
    return selected;
}

void EventSystem::SetSelected(Ref<SceneObject> object) {
    selected = object;
}

bool EventSystem::IsPointerOverUi() {
    return !WidgetsAt(Input::PointerPosition()).empty();
}

std::vector<Ref<SceneObject>> EventSystem::WidgetsAt(Vec2 screenPoint) {
    std::vector<Ref<SceneObject>> hits;
    for (const Ref<Canvas>& canvas : Canvas::InDrawOrder()) {
        canvas->CollectHits(screenPoint, hits);
    }
    // Canvases add their hits in draw order, so what is drawn last ends up in front, where
    // TopWidgetAt takes it.
    std::ranges::reverse(hits);
    return hits;
}

Ref<SceneObject> EventSystem::ColliderAt(Vec2 screenPoint) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    // The last camera goes first, and its hit ends the search even if an earlier camera has
    // something nearer.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->target) {
            continue;
        }
        const Ray ray = (*camera)->ScreenToRay(screenPoint);
        if (const auto hit = Physics::Raycast(ray, (*camera)->farClip - (*camera)->nearClip, (*camera)->layers)) {
            return hit->object;
        }
    }
    return nullptr;
}

void EventSystem::Dispatch() {
    // With the pointer at rest and no button down nothing is looked up, so an object that slides
    // under it is not entered until the pointer moves, presses or turns the wheel.
    const bool idle = !Input::PointerHeld() && !Input::PointerReleased();
    if (idle && Input::PointerDelta() == Vec2(0) && Input::Wheel() == 0) {
        return;
    }
    PointerEvent& event = gesture.event;
    event.position = Input::PointerPosition();
    event.delta = Input::PointerDelta();
    event.hovered = TopWidgetAt(event.position);
    if (Input::Wheel() != 0) {
        Send(NearestWith<DragHandler>(event.hovered, std::mem_fn(&DragHandler::WantsDrag)), &DragHandler::OnWheel,
             Input::Wheel());
    }

    const Ref<SceneObject> collider = event.hovered ? nullptr : ColliderAt(event.position);
    // Recorded before the press returns, so an object first met by a press gets OnPointerPress and
    // no OnPointerEnter, then or in the next frame. Moving off to nothing stores null, so coming
    // back enters anew.
    const bool hasEntered = std::exchange(entered, collider) != collider;
    if (Input::PointerPressed()) {
        Press(collider);
        return;
    }
    if (hasEntered) {
        Send(collider, &TouchHandler::OnPointerEnter);
    }
    if (Input::PointerHeld()) {
        Hold();
    } else if (Input::PointerReleased()) {
        Release(collider);
    }
}

void EventSystem::Reset() {
    // Handlers are not told: a press or drag under way ends without its OnPointerUp or OnEndDrag.
    gesture = {};
    selected = nullptr;
    entered = nullptr;
}

}  // namespace marlune
