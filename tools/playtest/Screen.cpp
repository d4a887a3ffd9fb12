/*
 * Works out where objects lie on the virtual screen, asks EventSystem what a touch there would
 * land on, and reads their texts. IsWidget splits objects into two kinds: widgets are placed by
 * their rectangle, the others by a collider or position seen through a camera. Reaches then
 * decides whether a point truly belongs to an object, for PointOn and UsableControls alike. No
 * state is kept and no frame is run, so an answer may be out of date after the next frame.
 */
#include "playtest/Screen.h"

#include <fmt/format.h>

#include "engine/device/Display.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace marlune::screen {
namespace {

// Where on a widget to try, as fractions of its rectangle.
constexpr Vec2 kSpots[] = {{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f},   {0.2f, 0.5f},  {0.8f, 0.5f},
                           {0.1f, 0.1f}, {0.9f, 0.9f}, {0.03f, 0.97f}, {0.97f, 0.03f}};

// An object with a BoxCollider of its own is treated as a collider even below a canvas.
bool IsWidget(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponentInParents<Canvas>();
    return canvas && canvas->ViewingCamera() && !object.GetComponent<BoxCollider>();
}

// A spot of (0, 0) is the minimum corner and (1, 1) the opposite one. In a 200 by 100 rectangle
// that starts at (-100, -50), the spot (0.5, 0.2) is the local point (0, -30).
Vec2 SpotOn(const SceneObject& widget, Vec2 spot) {
    return WidgetToScreen(widget, widget.LocalRect().min + widget.Size() * spot);
}

// Widgets go before colliders: a collider is looked for only where no widget lies. Null means that
// the point is off screen or hits nothing.
Ref<SceneObject> TouchedAt(Vec2 point) {
    if (!Rect{Vec2(0), Display::Size()}.Contains(point)) {
        return nullptr;
    }
    const std::vector<Ref<SceneObject>> widgets = EventSystem::WidgetsAt(point);
    return widgets.empty() ? EventSystem::ColliderAt(point) : widgets.front();
}

// A touch on a part of the object counts, unless that part is a control of its own inside a control.
bool Reaches(Vec2 point, const SceneObject& object) {
    const Ref<SceneObject> touched = TouchedAt(point);
    if (!touched || (touched.Get() != &object && !touched->IsBelow(object))) {
        return false;
    }
    // An icon inside a button leads up to that button and counts, while a smaller button inside it
    // leads to itself and does not. An object that is no control accepts a touch on anything below
    // it.
    const Ref<Selectable> control = object.GetComponent<Selectable>();
    return !control || touched->GetComponentInParents<Selectable>() == control;
}

// An inactive object hides its whole branch. A button at depth 1 that has its own text gives a
// line such as "  Btn_Buy [control] "Buy"".
void AppendTree(const SceneObject& object, int depth, std::string& out) {
    if (!object.IsActive()) {
        return;
    }
    out += std::string(2 * depth, ' ') + object.Name();
    if (const Ref<Selectable> control = object.GetComponent<Selectable>()) {
        out += control->IsInteractable() ? " [control]" : " [disabled control]";
    }
    if (const std::optional<std::string> text = TextOf(object)) {
        out += fmt::format(" \"{}\"", *text);
    }
    out += '\n';
    for (const Ref<SceneObject>& child : object.Children()) {
        AppendTree(*child, depth + 1, out);
    }
}

}  // namespace

// The result is empty only for an object that is no widget and that no suitable camera sees.
std::optional<Vec2> CentreOf(const SceneObject& object) {
    if (IsWidget(object)) {
        return SpotOn(object, Vec2(0.5f));
    }
    const Ref<BoxCollider> collider = object.GetComponentInChildren<BoxCollider>();
    const Vec3 centre = collider ? collider->WorldBounds().center : object.Position();
    std::optional<Vec2> point;
    for (const Ref<Camera>& camera : Camera::All()) {
        const Vec3 seen = camera->WorldToScreen(centre);
        // Cameras that draw into a target, do not show the object's layer or have it behind them
        // are passed over. The loop does not stop at a match, so the last suitable camera wins.
        if (!camera->target && camera->layers.Contains(object.Layer()) && seen.z > 0) {
            point = seen;
        }
    }
    return point;
}

// A collider gets one try, at its centre. A widget gets each of kSpots in turn, centre first, so
// one that is partly covered can still be touched near an edge.
std::optional<Vec2> PointOn(const SceneObject& object) {
    if (!IsWidget(object)) {
        const std::optional<Vec2> centre = CentreOf(object);
        return centre && Reaches(*centre, object) ? centre : std::nullopt;
    }
    for (const Vec2 spot : kSpots) {
        if (const Vec2 point = SpotOn(object, spot); Reaches(point, object)) {
            return point;
        }
    }
    return std::nullopt;
}

std::string DescribeTouchAt(Vec2 point) {
    const Ref<SceneObject> touched = TouchedAt(point);
    return fmt::format("a touch at ({:.0f}, {:.0f}) lands on {}", point.x, point.y,
                       touched ? touched->Path() : "nothing");
}

// Only the centre is tried here, so a control covered in the middle is left out even where PointOn
// would find another spot.
std::vector<Vec2> UsableControls() {
    std::vector<Vec2> points;
    for (const Ref<Selectable>& control : World::FindComponents<Selectable>()) {
        const bool usable = control->IsActiveAndEnabled() && control->IsInteractable();
        const std::optional<Vec2> centre = usable ? CentreOf(control->Object()) : std::nullopt;
        if (centre && Reaches(*centre, control->Object())) {
            points.push_back(*centre);
        }
    }
    return points;
}

// Looks at the object's own components and not at its children, so a button whose label is a child
// has no text. No text at all is different from an empty text, which is returned as such.
std::optional<std::string> TextOf(const SceneObject& object) {
    if (const Ref<InputField> field = object.GetComponent<InputField>()) {
        return field->GetText();
    }
    if (const Ref<Text> label = object.GetComponent<Text>()) {
        return label->GetText();
    }
    const Ref<TextMesh> mesh = object.GetComponent<TextMesh>();
    return mesh ? std::optional(mesh->text) : std::nullopt;
}

std::string Tree(Ref<SceneObject> root) {
    std::string out;
    for (const Ref<SceneObject>& top : root ? std::vector{root} : World::Roots()) {
        AppendTree(*top, 0, out);
    }
    return out;
}

}  // namespace marlune::screen
