/*
 * Walks the widgets below a canvas for three jobs: drawing them, finding those under a ray, and
 * listing the areas that images paint fully opaque. A parent comes before its children, so later
 * entries lie on top. While drawing and listing covers, inherited effects travel down in a Look
 * passed by value, so one branch does not affect its siblings. A nested canvas with
 * overrideSorting is left out of the walk, because InDrawOrder ranks it by itself. FitToCamera
 * keeps a canvas that has its own camera filling that camera's view.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/base/ActiveList.h"
#include "engine/device/Display.h"
#include "engine/reflect/FieldList.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace marlune {
namespace {

// Gives the first match that is active and enabled, so a disabled component does not hide an
// enabled one after it.
template <class T>
T* Running(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (T* match = component->IsActiveAndEnabled() ? dynamic_cast<T*>(component.get()) : nullptr) {
            return match;
        }
    }
    return nullptr;
}

template <class T, class Action>
void ForEachRunning(const SceneObject& object, Action action) {
    for (const auto& component : object.Components()) {
        if (T* match = component->IsActiveAndEnabled() ? dynamic_cast<T*>(component.get()) : nullptr) {
            action(*match);
        }
    }
}

// The children that this canvas handles, and not one of their own.
template <class Action>
void ForEachOwnChild(const SceneObject& object, Action action) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.ChildAt(i);
        if (!child.IsActive()) {
            continue;
        }
        if (const Canvas* own = Running<Canvas>(child); own == nullptr || !own->overrideSorting) {
            action(child);
        }
    }
}

// The upright box around the object in world x and y, with depth dropped. A square of side 100
// turned by 45 degrees gives a box about 141 wide.
Rect WorldArea(const SceneObject& object) {
    const Rect local = object.LocalRect();
    const Bounds world = Bounds{Vec3(local.Center(), 0), Vec3(local.Size(), 0)}.Transformed(object.WorldMatrix());
    return {world.Min(), world.Max()};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// What an object takes over from those above it.
struct Look {
    Mat4 squash{1};
    Color tint = kWhite;
    std::optional<Rect> visibleArea;

    void TakeEffectsOf(const SceneObject& object) {
        ForEachRunning<TreeEffect>(object, [&](const TreeEffect& effect) { TakeEffect(object, effect); });
    }

    void TakeEffect(const SceneObject& object, const TreeEffect& effect) {
        tint = tint * effect.Tint();
        if (const float scale = effect.Scale(); scale != 1) {
            Mat4 aboutCentre(scale);
            // Scaling about a centre c moves a point p to p * scale + c * (1 - scale). With a
            // scale of 0.9 and a centre at x = 100, the shift is 10, so the centre stays at 90 +
            // 10 = 100. Writing the whole column also puts w back to 1, where Mat4(scale) had left
            // the scale.
            aboutCentre[3] = Vec4(object.ToWorld(Vec3(object.LocalRect().Center(), 0)) * (1 - scale), 1);
            squash *= aboutCentre;
        }
    }
};

void BeginMask(const SceneObject& object, Painter& painter) {
    painter.BeginMask();
    if (Image* shape = Running<Image>(object); shape != nullptr && shape->picture) {
        // Image::Draw multiplies by the image's own colour and skips an alpha of 0, so the colour
        // is white while the mask's shape is drawn, and is then put back.
        const Color own = std::exchange(shape->color, kWhite);
        shape->Draw(painter, kWhite);
        shape->color = own;
    } else {
        painter.DrawRect(nullptr, object.LocalRect(), kWhite);
    }
    painter.EndMask();
}

// Draws the object's graphics, then its particles, then its children. The early returns come
// before BeginMask, which keeps each BeginMask paired with its PopMask.
void DrawTree(const SceneObject& object, Look look, RenderContext& context) {
    Painter& painter = context.painter;
    look.TakeEffectsOf(object);
    if (look.tint.a <= 0) {
        return;
    }
    const Mask* mask = Running<Mask>(object);
    const bool inView = !look.visibleArea || Overlap(*look.visibleArea, WorldArea(object));
    // Children show only inside the mask, so a mask out of view ends the branch. Without a mask
    // the walk goes on, since a child may lie outside its parent's rectangle.
    if (mask && !inView) {
        return;
    }
    // Set before BeginMask, which draws the mask's shape with this transform.
    painter.SetTransform(look.squash * object.WorldMatrix());
    if (inView && (!mask || mask->showGraphic)) {
        ForEachRunning<Graphic>(object, [&](Graphic& graphic) { graphic.Draw(painter, look.tint); });
    }
    if (mask) {
        BeginMask(object, painter);
        look.visibleArea = WorldArea(object);
    }
    ForEachRunning<ParticleSystem>(object, [&](ParticleSystem& particles) { particles.Draw(context); });
    ForEachOwnChild(object, [&](const SceneObject& child) { DrawTree(child, look, context); });
    if (mask) {
        painter.PopMask();
    }
}

std::optional<Vec2> MeetPlane(const SceneObject& widget, const Ray& ray) {
    const Mat4& world = widget.WorldMatrix();
    // Solves position + a * X + b * Y = origin + t * direction for a, b and t. For an unturned,
    // unscaled widget at the world's origin, a ray from (3, 4, -10) along +z gives (3, 4, 10): the
    // local point (3, 4), met at t = 10. The determinant is 0 when the ray runs parallel to the
    // plane or the widget's x or y scale is 0.
    const glm::mat3 system{Vec3(world[0]), Vec3(world[1]), -ray.direction};
    if (glm::determinant(system) == 0) {
        return std::nullopt;
    }
    const Vec3 solution = glm::inverse(system) * (ray.origin - Vec3(world[3]));
    // A negative t means that the plane lies behind the ray's start.
    return solution.z >= 0 ? std::optional(Vec2(solution)) : std::nullopt;
}

bool IsUnder(const SceneObject& widget, const Ray& ray) {
    const std::optional<Vec2> point = MeetPlane(widget, ray);
    return point && widget.LocalRect().Contains(*point);
}

bool LetsTouchesIn(const SceneObject& object) {
    bool lets = true;
    ForEachRunning<TreeEffect>(object, [&](const TreeEffect& effect) { lets = lets && effect.LetsTouchesIn(); });
    return lets;
}

// Alpha plays no part here: a fully faded widget still takes touches unless an effect refuses
// them. A mask is tested by its rectangle, not by its image's shape.
void CollectTreeHits(const SceneObject& object, const Ray& ray, std::vector<Ref<SceneObject>>& hits) {
    if (!LetsTouchesIn(object) || (Running<Mask>(object) && !IsUnder(object, ray))) {
        return;
    }
    if (const Graphic* graphic = Running<Graphic>(object); graphic && graphic->touchable && IsUnder(object, ray)) {
        hits.emplace_back(graphic->Object());
    }
    ForEachOwnChild(object, [&](const SceneObject& child) { CollectTreeHits(child, ray, hits); });
}

// A picture's edge is blurred by filtering and by coarser mipmaps, so a cover ends this many screen units inside it.
constexpr float kCoverInset = 3;

// Where a rectangle of the widget falls in clip space, if it stays upright and in front of the eye.
std::optional<Rect> UprightInClip(const Rect& rect, const Mat4& localToClip) {
    constexpr float kSlant = 1e-4f;
    std::array<Vec2, 4> corners;
    for (int index = 0; index < 4; ++index) {
        // The corners go round the edge: (min, min), (max, min), (max, max), (min, max), so
        // neighbours in the array share a side.
        const Vec2 corner(index == 1 || index == 2 ? rect.max.x : rect.min.x, index < 2 ? rect.min.y : rect.max.y);
        const Vec4 clip = localToClip * Vec4(corner, 0, 1);
        if (clip.w <= 0) {
            return std::nullopt;
        }
        corners[index] = Vec2(clip) / clip.w;
    }
    const bool isUpright =
        std::abs(corners[0].y - corners[1].y) < kSlant && std::abs(corners[1].x - corners[2].x) < kSlant &&
        std::abs(corners[2].y - corners[3].y) < kSlant && std::abs(corners[3].x - corners[0].x) < kSlant;
    // A half turn also passes the test but swaps opposite corners, hence the min and max. A
    // quarter turn fails it, as its first side runs vertically.
    return isUpright ? std::optional(Rect{glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])})
                     : std::nullopt;
}

// Runs every frame over the whole interface, so each object's components are looked through once.
void CollectTreeCover(const SceneObject& object, Look look, const Mat4& worldToClip, Vec2 inset, bool isRoot,
                      std::vector<Rect>& covers) {
    const Image* image = nullptr;
    for (const auto& component : object.Components()) {
        const Component* running = component->IsActiveAndEnabled() ? component.get() : nullptr;
        if (const auto* effect = dynamic_cast<const TreeEffect*>(running)) {
            look.TakeEffect(object, *effect);
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(running); canvas && !isRoot) {
            // The starting canvas is exempt, or its own overrideSorting would end the walk at
            // once.
            if (canvas->overrideSorting) {
                return;
            }
        } else if (dynamic_cast<const Mask*>(running)) {
            return;
        } else if (const auto* found = dynamic_cast<const Image*>(running); found && !image) {
            image = found;
        }
    }
    if (look.tint.a <= 0) {
        return;
    }
    for (const Rect& area : image ? image->OpaqueAreas(look.tint) : std::vector<Rect>()) {
        const std::optional<Rect> inClip = UprightInClip(area, worldToClip * look.squash * object.WorldMatrix());
        // The inset comes off both sides, so an area no larger than twice the inset would leave
        // nothing or turn inside out.
        if (inClip && glm::all(glm::greaterThan(inClip->Size(), 2.0f * inset))) {
            covers.push_back({inClip->min + inset, inClip->max - inset});
        }
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (const SceneObject& child = object.ChildAt(index); child.IsActive()) {
            CollectTreeCover(child, look, worldToClip, inset, false, covers);
        }
    }
}

// Where a component comes in a walk of the whole world, depth first: the sibling index of each object from its root
// down, then its own index among the object's components.
std::vector<int> PlaceInTree(const Component& component) {
    std::vector<int> place;
    const SceneObject& object = component.Object();
    const auto& components = object.Components();
    place.push_back(static_cast<int>(
        std::ranges::find(components, &component, [](const auto& each) -> const Component* { return each.get(); }) -
        components.begin()));
    for (const SceneObject* step = &object; step; step = step->Parent().Get()) {
        place.push_back(step->SiblingIndex());
    }
    // A component 2 on a child 4 of root 0 is gathered as {2, 4, 0} and becomes {0, 4, 2}, so
    // comparison starts at the root.
    std::ranges::reverse(place);
    return place;
}

Ref<Camera> CameraOf(const SceneObject& widget) {
    const Ref<Canvas> canvas = widget.GetComponentInParents<Canvas>();
    return canvas ? canvas->ViewingCamera() : nullptr;
}

}  // namespace

std::vector<Ref<Canvas>> Canvas::InDrawOrder() {
    struct Placed {
        Canvas* canvas;
        std::tuple<int, int, int, float> rank;
        std::vector<int> place;
    };
    std::vector<Placed> placed;
    for (Canvas* canvas : ActiveList<Canvas>::Items()) {
        if (!canvas->overrideSorting) {
            continue;
        }
        if (const Ref<Camera> viewer = canvas->ViewingCamera()) {
            // Rounded, so that canvases in one plane keep the order of the tree.
            const float nearness = -std::round(viewer->WorldToViewport(canvas->Object().Position()).z * 1000);
            // Ranks are compared from left to right, and the place in the tree breaks ties.
            // Nearness is negated, so a larger viewport z sorts earlier: 20 and 10 give -20000 and
            // -10000. Values of 10.0002 and 10.0004 both give -10000 and fall back to the tree.
            placed.push_back({canvas,
                              {viewer->order, SortingLayerRank(canvas->sortingLayer), canvas->sortingOrder, nearness},
                              PlaceInTree(*canvas)});
        }
    }
    std::ranges::sort(
        placed, [](const Placed& a, const Placed& b) { return std::tie(a.rank, a.place) < std::tie(b.rank, b.place); });
    std::vector<Ref<Canvas>> canvases;
    canvases.reserve(placed.size());
    for (const Placed& each : placed) {
        canvases.emplace_back(each.canvas);
    }
    return canvases;
}

Ref<Camera> Canvas::ViewingCamera() const {
    if (camera) {
        return camera;
    }
    Ref<Camera> last;
    // Goes through the whole list, so the last match wins. The result is null when no camera
    // without a target includes this layer.
    for (const Ref<Camera>& candidate : Camera::All()) {
        if (!candidate->target && candidate->layers.Contains(Object().Layer())) {
            last = candidate;
        }
    }
    return last;
}

void Canvas::CollectHits(Vec2 screenPoint, std::vector<Ref<SceneObject>>& hits) const {
    if (const Ref<Camera> viewer = ViewingCamera(); viewer && takesTouches) {
        CollectTreeHits(Object(), viewer->ScreenToRay(screenPoint), hits);
    }
}

void Canvas::CollectCover(std::vector<Rect>& covers) const {
    const Ref<Camera> viewer = ViewingCamera();
    if (!viewer || !viewer->layers.Contains(Object().Layer())) {
        return;
    }
    Look look;
    for (Ref<SceneObject> above = Object().Parent(); above; above = above->Parent()) {
        look.TakeEffectsOf(*above);
        if (Running<Mask>(*above)) {
            return;
        }
    }
    // Clip space spans 2 across the screen either way.
    const Vec2 inset = 2.0f * kCoverInset / viewer->ScreenSize();
    CollectTreeCover(Object(), look, viewer->WorldToClip(), inset, true, covers);
}

void Canvas::Draw(RenderContext& context) {
    Look look;
    // The tree walk starts at this canvas, so effects from above it are gathered first. Masks
    // above are not applied, which leaves a canvas that sorts on its own unclipped by them.
    for (Ref<SceneObject> above = Object().Parent(); above; above = above->Parent()) {
        look.TakeEffectsOf(*above);
    }
    DrawTree(Object(), look, context);
}

void Canvas::ListFields(FieldList& fields) {
    Renderer::ListFields(fields);
    fields.Add("camera", camera);
    fields.Add("distance", distance);
    fields.Add("overrideSorting", overrideSorting);
    fields.Add("takesTouches", takesTouches);
}

void Canvas::OnCreated() {
    Display::Turned().Add(this, &Canvas::FitToCamera);
    FitToCamera();
}

void Canvas::OnActivated() {
    ActiveList<Canvas>::Add(this);
}

void Canvas::OnDeactivated() {
    ActiveList<Canvas>::Remove(this);
}

// Repeated each frame to follow a camera that moves or changes its view.
void Canvas::OnLateFrame() {
    FitToCamera();
}

void Canvas::FitToCamera() {
    if (!camera) {
        return;
    }
    SceneObject& object = Object();
    const SceneObject& eye = camera->Object();
    const Vec3 position = eye.Position() + eye.Forward() * distance;
    // The view's world height at this distance, divided by the display's height, so that one unit
    // covers one screen pixel. A half view of 5 and a display 1000 high give 0.01.
    const Vec3 scale(2 * camera->HalfViewAt(distance).y / Display::Size().y);
    // Setting the pose makes every widget work out its own again.
    if (object.Size() != Display::Size() || object.LocalScale() != scale ||
        !Approximately(object.Position(), position) || !Approximately(object.Forward(), eye.Forward())) {
        object.SetSize(Display::Size());
        object.SetLocalScale(scale);
        object.SetRotation(eye.Rotation());
        object.SetPosition(position);
    }
}

// The point may lie outside the widget's rectangle. Nothing is returned when no camera is found or
// the ray does not meet the plane.
std::optional<Vec2> ScreenToWidget(const SceneObject& widget, Vec2 screenPoint) {
    const Ref<Camera> camera = CameraOf(widget);
    return camera ? MeetPlane(widget, camera->ScreenToRay(screenPoint)) : std::nullopt;
}

// Needs a widget whose canvas has a viewing camera, since the camera is used directly;
// ScreenRectOf makes sure of one before calling this.
Vec2 WidgetToScreen(const SceneObject& widget, Vec2 localPoint) {
    return CameraOf(widget)->WorldToScreen(widget.ToWorld(Vec3(localPoint, 0)));
}

std::optional<Rect> ScreenRectOf(const SceneObject& widget) {
    if (!CameraOf(widget)) {
        return std::nullopt;
    }
    const Rect local = widget.LocalRect();
    const Vec2 a = WidgetToScreen(widget, local.min);
    const Vec2 b = WidgetToScreen(widget, local.max);
    return Rect{glm::min(a, b), glm::max(a, b)};
}

}  // namespace marlune
