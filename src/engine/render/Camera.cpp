/*
 * Converts points between world, viewport and screen space for a camera, and builds its
 * world-to-clip matrix. The conversions and the matrix both take the visible extent from
 * HalfViewAt, so they agree on what is in view. Cameras join a shared active list when activated
 * and leave it when deactivated, and Main and All choose from that list.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/ActiveList.h"
#include "engine/device/Display.h"
#include "engine/reflect/FieldList.h"
#include "engine/render/Picture.h"
#include "engine/scene/SceneObject.h"

namespace marlune {
namespace {

constexpr float kLeastDepth = 1e-6f;

}  // namespace

void Lighting::ListFields(FieldList& fields) {
    fields.Add("sunDirection", sunDirection);
    fields.Add("sun", sun);
    fields.Add("sky", sky);
    fields.Add("ground", ground);
    fields.Add("rim", rim);
    fields.Add("fog", fog);
    fields.Add("fogRange", fogRange);
}

Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : ActiveList<Camera>::Items()) {
        if (camera->Object().Tag() == "MainCamera") {
            return camera;
        }
        // A camera with a target is passed over here, though a tagged one is returned above even
        // if it has one. On equal orders the earlier in the list stays, and with no candidate the
        // result is null.
        if (!camera->target && (!first || camera->order < first->order)) {
            first = camera;
        }
    }
    return first;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = ActiveList<Camera>::Snapshot();
    // Stable, so cameras of equal order keep their places from the active list.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
    return cameras;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(ScreenSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(ScreenSize(), 1));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // In perspective the half view shrinks to zero at the camera's own depth, so a tiny depth
    // stands in there to avoid dividing by zero. A point behind keeps its negative z and comes out
    // mirrored, which callers can tell from the returned z.
    const Vec2 halfView = HalfViewAt(std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z);
    return {0.5f + 0.5f * Vec2(seen) / halfView, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Undoes WorldToViewport: with a half width of 8, x = 0.75 becomes (1.5 - 1) * 8 = 4 units to
    // the right.
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfViewAt(point.z), point.z);
    return Object().Position() + Object().Rotation() * seen;
}

Ray Camera::ScreenToRay(Vec2 point) const {
    // Orthographic rays run parallel, so their slope is zero. In perspective the slope is the
    // sideways offset at distance 1.
    const Vec2 slope = (point / ScreenSize() * 2.0f - 1.0f) * (orthographic ? Vec2(0) : HalfViewAt(1));
    return {ScreenToWorld({point, nearClip}), Object().Rotation() * Normalized(Vec3(slope, 1))};
}

Vec2 Camera::ScreenSize() const {
    return target ? target->Size() : Display::Size();
}

Vec2 Camera::HalfViewAt(float distance) const {
    const Vec2 screen = ScreenSize();
    float halfHeight = distance * std::tan(glm::radians(fieldOfView) / 2);
    if (orthographic) {
        // For example, a screen 720 pixels high at 10 pixels per unit gives a half height of 36.
        halfHeight = pixelsPerUnit > 0 ? screen.y / 2 / pixelsPerUnit : size;
    }
    return {halfHeight * screen.x / screen.y, halfHeight};
}

Mat4 Camera::WorldToClip() const {
    const Vec2 half = HalfViewAt(nearClip);
    // Left-handed, to match a camera that looks along +z, with depth from -1 to 1 as OpenGL clips
    // it.
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::perspectiveLH_NO(glm::radians(fieldOfView), half.x / half.y, nearClip, farClip);
    // The inverse of the camera's placement: a point is first moved by -position, then turned back
    // by the conjugate rotation.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

void Camera::ListFields(FieldList& fields) {
    fields.Add("orthographic", orthographic);
    fields.Add("size", size);
    fields.Add("pixelsPerUnit", pixelsPerUnit);
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("near", nearClip);
    fields.Add("far", farClip);
    fields.Add("layers", layers);
    fields.Add("order", order);
    fields.Add("clear", clear);
    fields.Add("background", background);
    fields.Add("target", target);
    fields.Add("depthTexture", depthTexture);
    fields.Add("lighting", lighting);
}

void Camera::OnActivated() {
    ActiveList<Camera>::Add(this);
}

void Camera::OnDeactivated() {
    ActiveList<Camera>::Remove(this);
}

}  // namespace marlune
