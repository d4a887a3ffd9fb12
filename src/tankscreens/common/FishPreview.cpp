#include "tankscreens/common/FishPreview.h"

#include <algorithm>

#include "core/resource/ResManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Prefab.h"

namespace marlune {
namespace {

constexpr Vec3 kAboutFace{0, 180, 0};
constexpr float kShowYaw = 45;
constexpr int kKindsShownFromTheOtherSide[] = {1, 58, 69, 78, 91};
constexpr float kCameraGap = 10;

}  // namespace

void FishPreview::Open() {
    if (m_Rig) {
        m_Rig->SetActive(true);
    } else if (const auto rig = ResManager::Instance().Load<Prefab>("Prefabs/Model/RanderTexture", m_RigName)) {
        m_Rig = rig->Instantiate(m_Position, FromEuler(kAboutFace));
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
    const float yaw = std::ranges::count(kKindsShownFromTheOtherSide, fishId) > 0 ? -kShowYaw : kShowYaw;
    const BoxCollider& box =
        model->Instantiate(holder.Position(), FromEuler({0, yaw, 0}), holder).Require<BoxCollider>();

    SceneObject& camera = m_Rig->Child("ShopCamera");
    camera.SetPosition(holder.Position() + Vec3(box.center.x, box.center.y, box.size.z / 2 + kCameraGap));
    camera.SetEulerAngles(kAboutFace);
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
