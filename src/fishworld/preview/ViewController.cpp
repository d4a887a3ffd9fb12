/*
 * Turns a press into a ray each frame, tested against the fish layer alone. The name of the object
 * it hits is taken as the fish id; the rows close at once and the single view opens after a delay.
 * Camera movement runs apart from this, in the late frame.
 */
#include "fishworld/preview/ViewController.h"

#include <algorithm>

#include "core/GameLayers.h"
#include "core/log/QXDebug.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/FieldList.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "fishworld/preview/PreviewAllFishes.h"
#include "fishworld/preview/PreviewSingleFish.h"

namespace marlune {
namespace {

constexpr float kPickReach = 500;
// Longer than the pool keeps a released object back.
constexpr float kOpenDelay = 0.25f;
constexpr float kAxisForEachNotch = 0.1f;
constexpr float kLowest = 15;
constexpr float kHighest = 60;

}  // namespace

void ViewController::BackOriginOnClick() {
    if (indexInput->GetText().empty()) {
        return;
    }
    // Fish are looked up by object name, so the typed text must match the id exactly. An unknown
    // id is only logged and the camera stays put.
    if (const Ref<SceneObject> fish = allFishesGo->Find(indexInput->GetText())) {
        Object().SetPosition(fish->Position() + offset);
    } else {
        QXDebug::Log("输入索引错误");
    }
}

void ViewController::OpenSigle() {
    singleFishGo->OpenSingleFishView(ParseInt(currentFishID).value());
}

void ViewController::ListFields(FieldList& fields) {
    fields.Add("speed", speed);
    fields.Add("mouseSpeed", mouseSpeed);
    fields.Add("mouseSpeedSmooth", mouseSpeedSmooth);
    fields.Add("indexInput", indexInput);
    fields.Add("jumpButton", m_JumpButton);
    fields.Add("target", target);
    fields.Add("allFishesGo", allFishesGo);
    fields.Add("singleFishGo", singleFishGo);
}

void ViewController::OnCreated() {
    // Taken once, before the camera has moved: a jump adds it to a fish's position, so every fish
    // is seen from the same relative place.
    offset = Object().Position() - target->Position();
    m_JumpButton->onClick.Add(this, &ViewController::BackOriginOnClick);
}

void ViewController::OnFrame() {
    if (!Input::PointerPressed() || EventSystem::IsPointerOverUi()) {
        return;
    }
    const Ray ray = Camera::Main()->ScreenToRay(Input::PointerPosition());
    if (const auto hit = Physics::Raycast(ray, kPickReach, LayerMask::Of({GameLayers::LY_FISH}))) {
        currentFishID = hit->object->Name();
        // Throws when the object's name is not a number, so whatever lies on the fish layer must
        // be named by its id.
        Object().GetComponentInParents<PreviewAllFishes>()->CloseAllFishesView(ParseInt(currentFishID).value());
        Tween::DelayedCall(*this, kOpenDelay, [this] { OpenSigle(); });
    }
}

void ViewController::OnLateFrame() {
    const Vec3 push(Input::AxisValue(KeyAxis::Horizontal), Input::Wheel() * kAxisForEachNotch * mouseSpeed,
                    Input::AxisValue(KeyAxis::Vertical));
    // The camera looks back along z, so every axis is reversed.
    Vec3 position = Object().Position() - push * Time::DeltaTime() * speed;
    // The height limits are soft. At a height of 70, with a smoothing of 2 and a frame of 0.02 s,
    // the camera goes 4% of the way to 60 and ends at 69.6. Inside the limits both ends are equal
    // and nothing changes.
    position.y = Lerp(position.y, std::clamp(position.y, kLowest, kHighest), mouseSpeedSmooth * Time::DeltaTime());
    Object().SetPosition(position);
}

}  // namespace marlune
