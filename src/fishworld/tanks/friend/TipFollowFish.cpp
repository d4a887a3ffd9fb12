#include "fishworld/tanks/friend/TipFollowFish.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace marlune {
namespace {

constexpr Vec2 kAboveTheFish{0, 80};

}  // namespace

void TipFollowFish::OnFrame() {
    if (!IsFollow || !Transform_Target) {
        Object().SetActive(false);
        return;
    }
    const Vec3 centre = Transform_Target->Position() + Transform_Target->Require<BoxCollider>().center;
    Object().SetAnchoredPosition(Vec2(Camera::Main()->WorldToScreen(centre)) + kAboveTheFish);
}

}  // namespace marlune
