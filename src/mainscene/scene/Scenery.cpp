/*
 * Sows flat sprites over a strip of floor, then tints and fades them by their depth in front of
 * the camera. A bed builds its plants once, on creation, each as a root that holds the place and a
 * child that holds the sprite. The haze gathers the sprites below it once, on start, so one that
 * is added later is neither turned nor tinted. From then on it recolours them in each late frame.
 */
#include "mainscene/scene/Scenery.h"

#include "engine/reflect/FieldList.h"
#include "engine/render/Camera.h"
#include "engine/render/Noise.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace marlune {
namespace {

constexpr Vec2 kSwaySeconds{1.8f, 3.2f};
// The share of the haze's range over which a sprite fades away.
constexpr float kFadeShare = 0.22f;

}  // namespace

void SceneryBed::ListFields(FieldList& fields) {
    fields.Add("pictures", m_Pictures);
    fields.Add("count", m_Count);
    fields.Add("aside", m_Aside);
    fields.Add("along", m_Along);
    fields.Add("size", m_Size);
    fields.Add("sway", m_Sway);
    fields.Add("seed", m_Seed);
}

void SceneryBed::OnCreated() {
    // The draws come from one seeded sequence, so adding, dropping or reordering one below moves
    // the plants of existing maps. Turning sway on costs a draw per plant and does the same.
    Dice dice(m_Seed);
    for (int index = 0; index < m_Count; ++index) {
        // One to each stretch and on alternate sides, so that there are no bare patches.
        const float side = index % 2 == 0 ? -1 : 1;
        // With a count of 40 along 0 to 60, a stretch is 1.5 long: index 3 and a draw of 0.5 give
        // a share of 0.0875, which is 5.25.
        const float share = (index + dice.Unit()) / m_Count;
        SceneObject& root = SceneObject::Create("Root", Object());
        root.SetLocalPosition({side * dice.In(m_Aside), 0, Lerp(m_Along.x, m_Along.y, share)});

        // The sway turns this child and the haze turns its root, so neither overwrites the other's
        // rotation.
        SceneObject& plant = SceneObject::Create("Plant", root);
        SpriteRenderer& sprite = plant.AddComponent<SpriteRenderer>();
        sprite.picture = m_Pictures.at(static_cast<std::size_t>(dice.Unit() * m_Pictures.size()));
        sprite.size = Vec2(dice.In(m_Size));
        sprite.flipX = dice.Signed() < 0;
        sprite.depthTest = false;
        if (m_Sway > 0) {
            plant.SetLocalEulerAngles(kForward * side * m_Sway);
            Tween::LocalRotate(plant, kForward * -side * m_Sway, dice.In(kSwaySeconds))
                .SetEase(Ease::InOutSine)
                .SetLoops(Tween::kForever, Loop::PingPong);
        }
    }
}

void SceneryHaze::ListFields(FieldList& fields) {
    fields.Add("tint", m_Tint);
    fields.Add("range", m_Range);
}

void SceneryHaze::OnStarted() {
    const Quat facing = Camera::Main()->Object().Rotation();
    for (const Ref<SpriteRenderer>& sprite : Object().GetComponentsInChildren<SpriteRenderer>()) {
        sprite->Object().Parent()->SetRotation(facing);
        // The own colour is kept because each frame's tint starts from it; starting from the
        // current colour would tint the sprite again and again.
        m_Props.push_back({sprite, sprite->color});
    }
}

void SceneryHaze::OnLateFrame() {
    const float cameraDepth = Camera::Main()->Object().Position().z;
    for (const Prop& prop : m_Props) {
        const float distance = prop.sprite->Object().Position().z - cameraDepth;
        // The two ends of the range must differ. With a range of 10 to 60, a distance of 35 gives
        // 0.5, half tinted and still opaque; fading starts at 0.78, a distance of 49, and at 60
        // the sprite is switched off.
        const float haze = (distance - m_Range.x) / (m_Range.y - m_Range.x);
        prop.sprite->SetEnabled(distance > 0 && haze < 1);
        prop.sprite->color = prop.ownColour * Lerp(kWhite, m_Tint, haze).WithAlpha(Clamp01((1 - haze) / kFadeShare));
    }
}

}  // namespace marlune
