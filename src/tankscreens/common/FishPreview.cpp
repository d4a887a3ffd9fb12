#include "tankscreens/common/FishPreview.h"

#include <algorithm>
#include <cmath>

#include "core/resource/ResManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"

namespace marlune {
namespace {

// The camera looks back along the depth of the stand, at the model.
constexpr Vec3 kAboutFace{0, 180, 0};
constexpr float kShowYaw = 45;
constexpr float kCameraGap = 10;
// The most of the picture's height that a fish may fill.
constexpr float kTallestShare = 0.85f;

}  // namespace

void FishPreview::Open() {
    if (m_Rig) {
        m_Rig->SetActive(true);
    } else if (const auto rig = ResManager::Instance().Load<Prefab>("Prefabs/Model/RanderTexture", m_Stand.rigName)) {
        m_Rig = rig->Instantiate(m_Stand.position, FromEuler({0, m_Stand.rigYaw, 0}));
        m_FieldOfView = m_Rig->Require<Camera>("ShopCamera").fieldOfView;
    }
}

void FishPreview::Close() const {
    if (m_Rig) {
        m_Rig->SetActive(false);
    }
}

void FishPreview::Show(int fishId) const {
    Clear();
    const auto model = ResManager::Instance().Load<Prefab>("Prefabs/Model/Fish", "Fish_" + std::to_string(fishId));
    if (!m_Rig || !model) {
        return;
    }
    SceneObject& holder = m_Rig->Child("ShopItem");
    const float yaw = std::ranges::count(m_Stand.kindsFromTheOtherSide, fishId) > 0 ? -kShowYaw : kShowYaw;
    const BoxCollider& box =
        model->Instantiate(holder.Position(), FromEuler({0, yaw, 0}), holder).Require<BoxCollider>();

    SceneObject& camera = m_Rig->Child("ShopCamera");
    const float distance = box.size.z / 2 + kCameraGap;
    camera.SetPosition(holder.Position() + Vec3(box.center.x, box.center.y, distance));
    camera.SetEulerAngles(kAboutFace);

    // The distance goes by a fish's length, so one that is taller than it is long needs a wider view than the rig's,
    // or its fins are cut off: kinds 33 and 13 stand a seventh taller than the picture at the rigs' 52 degrees. The
    // fish book and the call screen both film through this, and both widen; other fish keep the rig's view.
    const float halfAngle = std::atan(box.size.y / 2 / kTallestShare / distance);
    camera.Require<Camera>().fieldOfView = std::max(m_FieldOfView, glm::degrees(2 * halfAngle));
}

void FishPreview::Clear() const {
    for (const Ref<SceneObject>& model :
         m_Rig ? m_Rig->Child("ShopItem").Children() : std::vector<Ref<SceneObject>>()) {
        model->DestroyNow();
    }
}

void FishPreview::Turn(float degrees) const {
    if (m_Rig && m_Rig->Child("ShopItem").ChildCount() > 0) {
        m_Rig->Child("ShopItem").ChildAt(0).Rotate({0, degrees, 0});
    }
}

}  // namespace marlune
