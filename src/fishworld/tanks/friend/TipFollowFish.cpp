/*
 * On each frame the tip either switches its own object off, when it has no fish or is not
 * following, or moves to a point above the fish on the screen.
 */
#include "fishworld/tanks/friend/TipFollowFish.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace marlune {
namespace {

constexpr Vec2 kAboveTheFish{0, 80};

}  // namespace

void TipFollowFish::Transform_Target(Ref<SceneObject> target) {
    transform_Target = std::move(target);
    boxCollider_Target = transform_Target ? transform_Target->GetComponent<BoxCollider>() : nullptr;
}

void TipFollowFish::OnFrame() {
    if (!isFollow || !transform_Target) {
        Object().SetActive(false);
        return;
    }
    // Without a box the fish's own position serves. A centre that lands on screen point (400, 300)
    // puts the tip at (400, 380).
    const Vec3 centre = transform_Target->Position() + (boxCollider_Target ? boxCollider_Target->center : Vec3(0));
    Object().SetAnchoredPosition(Vec2(Camera::Main()->WorldToScreen(centre)) + kAboveTheFish);
}

void TipFollowFish::OnDestroyed() {
    transform_Target = nullptr;
    boxCollider_Target = nullptr;
}

}  // namespace marlune
