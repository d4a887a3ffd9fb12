/*
 * A drag shifts the object by the pointer's movement and clears its velocity, while contacts with
 * scenery switch the body between kinematic and free and push it off other tank items. The
 * handlers use the body that OnStarted fetches or adds. Releasing posts the sole id that the
 * accessory manager has set here.
 */
#include "fishworld/tanks/AccessoryCtrl.h"

#include "core/GameLayers.h"
#include "core/Messaging.h"
#include "engine/base/Time.h"
#include "engine/reflect/FieldList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace marlune {
namespace {

constexpr float kMass = 100;
// The floor is seen at a low angle, so a drag up the screen has to cover more ground than one across it.
constexpr float kDepthRate = 2;

bool IsOn(const SceneObject& object, const char* layer) {
    return object.Layer() == GameLayers::GetLayerMask(layer);
}

bool IsScenery(const SceneObject& object) {
    return IsOn(object, GameLayers::FishTankItem) || IsOn(object, GameLayers::FishTankGround);
}

}  // namespace

void AccessoryCtrl::OnPointerPress() {
    m_Drag.Begin(Object().Position());
}

void AccessoryCtrl::OnPointerDrag() {
    const Vec3 dragDelta = m_Drag.TakeDelta();
    Object().SetPosition(Object().Position() + Vec3(dragDelta.x, 0, kDepthRate * dragDelta.y));
    // Without this, speed gained from pushes or falling would build up during the drag and carry
    // the object off.
    rigidbody->velocity = Vec3(0);
}

void AccessoryCtrl::OnPointerRelease() {
    PostToClient(GameMessageDefine::Move_Fish_Tank_Accessory_Msg, AccessorySoleId);
}

void AccessoryCtrl::OnContactStay(SceneObject& other) {
    if (IsScenery(other)) {
        rigidbody->SetKinematic(false);
    }
    if (IsOn(other, GameLayers::FishTankItem)) {
        const Vec3 away = Normalized(Object().Position() - other.Position());
        // The height is dropped after normalising, so an item straight below gives no push, and a
        // direction of (0.6, 0.8, 0) adds 0.3 along x at a velocityValue of 0.5. It is added on
        // each call, so a lasting contact speeds the object up.
        rigidbody->velocity += Vec3(away.x, 0, away.z) * velocityValue;
    }
}

void AccessoryCtrl::OnContactExit(SceneObject& other) {
    // Going kinematic for a moment stops it dead.
    if (IsScenery(other)) {
        rigidbody->SetKinematic(true);
        rigidbody->SetKinematic(false);
    }
}

void AccessoryCtrl::ListFields(FieldList& fields) {
    fields.Add("CanGetGoldFlag", CanGetGoldFlag);
    fields.Add("velocityValue", velocityValue);
}

void AccessoryCtrl::OnStarted() {
    rigidbody = Object().GetOrAddComponent<RigidBody>();
    rigidbody->mass = kMass;
    meshRenderers = Object().GetComponentsInChildren<MeshRenderer>();
}

void AccessoryCtrl::OnFrame() {
    if (!CanGetGoldFlag) {
        return;
    }
    curShowTime += Time::DeltaTime();
    if (curShowTime > ShowSpeed) {
        curShowTime = 0;
    }
    // A triangle wave from 0 to 1 and back. With a pulse of 1 second, 0.25 s gives 0.5, 0.5 s
    // gives 1 and 0.75 s gives 0.5 again. The reset above keeps it from going negative.
    const float width = 2 * std::min(curShowTime, ShowSpeed - curShowTime) / ShowSpeed;
    for (const Ref<MeshRenderer>& renderer : meshRenderers) {
        renderer->OwnMaterial()->SetFloat("_OutLineWidth", width);
    }
}

}  // namespace marlune
