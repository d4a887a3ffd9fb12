/*
 * Makes, sizes and releases the objects that show the board, with the current manager's cell size
 * as the measure. Skins come from a pool or are cloned, and one flag on the manager decides this
 * both when they are taken and when they are released. The scaling functions all end in one
 * helper, which measures an object at scale 1 and then fits it to a number of cells. A manager
 * must be set before skins are taken or objects scaled.
 */
#include "board/QuorlUtils.h"

#include "board/BrizzGameManager.h"
#include "core/resource/ObjectPool.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"

namespace marlune {
namespace {

constexpr float kSmallestExtent = 0.0000001f;
constexpr float kHexagonRatio = 1.156f;
constexpr float kSelectionRatio = 1.25f;
constexpr float kColliderThickness = 0.01f;

// Gives the size that the object had at scale 1. It is measured upright, as a portal may be in mid-turn.
Vec3 ScaleToCells(SceneObject& object, float cells) {
    const Quat rotation = object.LocalRotation();
    object.SetLocalRotation(kNoRotation);
    object.SetLocalScale(Vec3(1));
    const Vec3 measured = QuorlUtils::findObjectBounds(object).size;
    object.SetLocalRotation(rotation);

    const BrizzGameManager& manager = *QuorlUtils::cgm;
    // The longer of width and height counts, so the object fits in both directions. The lower
    // limit keeps the division below from dividing by zero.
    const float extent = std::max({measured.x, measured.y, kSmallestExtent});
    // With a cell size of 2, a spacing of 10 percent, 1.25 cells and an extent of 4.5, the scale
    // is 2 * 0.9 * 1.25 / 4.5 = 0.5.
    object.SetLocalScale(Vec3(manager.size * (1 - manager.spacingPercentage / 100) * cells / extent));
    return measured;
}

}  // namespace

bool QuorlUtils::isPooling() {
    return cgm->usingPoolManager;
}

SceneObject& QuorlUtils::TakeSkin(SceneObject& skinTemplate) {
    SceneObject& skin = isPooling() ? *ObjectPool::Instance().GetGoFromPfb(skinTemplate) : skinTemplate.Clone();
    skin.SetParent(cgm->Object(), KeepPose::Local);
    skin.SetLocalRotation(skinTemplate.LocalRotation());
    return skin;
}

void QuorlUtils::ReleaseSkin(Ref<SceneObject>& skin) {
    // The caller's reference is emptied first, so a second release finds nothing to do.
    const Ref<SceneObject> released = std::exchange(skin, nullptr);
    if (!released) {
        return;
    }
    // A tween left running would go on changing the object after it is back in the pool or
    // destroyed.
    Tween::KillAllOf(*released);
    if (isPooling()) {
        ObjectPool::Instance().ReleaseGoFromPfb(PoolObjectType::POT_Template, released);
    } else {
        released->Destroy();
    }
}

Ref<SceneObject> QuorlUtils::SkinForDurability(const std::vector<Ref<SceneObject>>& skins, int durability) {
    if (skins.empty()) {
        Console::Log("No panel skin available. Have you forgotten to skin the panel script?");
        return nullptr;
    }
    // With three skins, durability 1 gives index 0, 3 gives 2, and 5 is held at 2. Durability 0
    // gives index 1, through the absolute value. The list must not be empty here, as size() - 1
    // would wrap round.
    return skins[std::min<std::size_t>(skins.size() - 1, std::abs(durability - 1))];
}

Bounds QuorlUtils::findObjectBounds(const SceneObject& obj) {
    if (const Ref<Renderer> renderer = obj.GetComponentInChildren<Renderer>(Search::IncludeInactive)) {
        return renderer->WorldBounds();
    }
    Console::Error("Your prefab" + obj.Name() + "needs a mesh to scale!!!");
    return {};
}

void QuorlUtils::autoScaleRatio(SceneObject& obj, float ratio) {
    const Vec3 measured = ScaleToCells(obj, ratio);
    if (const Ref<BoxCollider> collider = obj.GetComponent<BoxCollider>()) {
        const float side = std::max({measured.x, measured.y, measured.z});
        // The collider takes the size measured at scale 1, because the object's own scale applies
        // to it as well. A flat 2 by 1 object gets a square of side 2, and the added thickness
        // keeps its depth above zero.
        collider->size = {side, side, measured.z + kColliderThickness};
        collider->center = Vec3(0);
    }
}

void QuorlUtils::autoScalePadded(SceneObject& obj) {
    autoScaleRatio(obj, cgm->boxPadding);
}

void QuorlUtils::autoScaleHexagon(SceneObject& obj) {
    autoScaleRatio(obj, kHexagonRatio);
}

void QuorlUtils::ScaleToCell(SceneObject& obj) {
    if (cgm->IsHexagon()) {
        autoScaleHexagon(obj);
    } else {
        autoScale(obj);
    }
}

void QuorlUtils::autoSelectScale(SceneObject& obj) {
    // Calls the helper directly, so a collider on the object keeps its size.
    ScaleToCells(obj, kSelectionRatio);
}

}  // namespace marlune
