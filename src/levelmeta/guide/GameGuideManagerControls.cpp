// The step that has the player tap one control.
#include "core/log/QXDebug.h"
#include "engine/base/Time.h"
#include "engine/device/Display.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "levelmeta/guide/GameGuideManager.h"
#include "levelmeta/guide/GuidePictures.h"

namespace marlune {
namespace {

constexpr const char* kRaisedSortingLayer = "UI_GUIDE";
// How many seconds a player is kept behind the mask for a control that cannot be tapped, as after a failed purchase.
constexpr float kPatienceWithMissing = 6;
// The button that confirms a fish is disabled until the fish has swum up, which a resting one does slowly.
constexpr float kPatienceWithDisabled = 60;
constexpr float kApproachSeconds = 1;
constexpr float kPressSeconds = 0.3f;

// The finger comes as a hand would, from below and to the right, or from the left near the right edge. Where that
// would start it off the screen, or on another control that a player would take for the one to tap, it comes from
// beside or from above instead. In screen units, from the fingertip's place on the control.
constexpr float kRightEdge = 0.8f;
constexpr Vec2 kFromBelow{150, -150};
constexpr Vec2 kFromBeside{225, 0};
constexpr Vec2 kFromAbove{150, 150};
// How far inside the screen's edge the finger may set out.
constexpr float kScreenMargin = 40;
constexpr Ease kApproachEase = Ease::OutQuad;
// How much of the way to the control's edge a finger goes that sets out from inside it.
constexpr float kShortApproach = 0.8f;

// What a touch there would land on, were the tutorial's mask not over it, is another control. One that holds the
// target as a whole, such as a list or a card, takes no tap for itself there.
bool IsOnOtherControl(Vec2 point, const SceneObject& target, const Ref<SceneObject>& mask) {
    for (const Ref<SceneObject>& widget : EventSystem::WidgetsAt(point)) {
        if (mask && (widget == mask || widget->IsBelow(*mask))) {
            continue;
        }
        const Ref<Selectable> control = widget->GetComponentInParents<Selectable>();
        return control && control->IsInteractable() && &control->Object() != &target && !widget->IsBelow(target) &&
               !target.IsBelow(control->Object());
    }
    return false;
}

bool IsOnScreen(Vec2 point) {
    const Rect screen{Vec2(kScreenMargin), Display::Size() - kScreenMargin};
    return screen.Contains(point);
}

}  // namespace

void GameGuideManager::ShowGuideObject(SceneObject& control) {
    Canvas& canvas = control.GetOrAddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.takesTouches = true;
    canvas.sortingLayer = kRaisedSortingLayer;
}

void GameGuideManager::CloseGuideObject(Ref<SceneObject> control) {
    if (const Ref<Canvas> canvas = control ? control->GetComponent<Canvas>() : nullptr) {
        canvas->DestroyNow();
    }
}

bool GameGuideManager::IsControlUsable() const {
    const Ref<Selectable> control = IsControlShown() ? m_UIClickGo->GetComponent<Selectable>() : nullptr;
    return control && control->IsInteractable();
}

// The control is looked up anew whenever it is gone, since screens rebuild their lists as replies come in.
Routine GameGuideManager::uIClickGuide() {
    co_await WaitForDialog();
    float waited = 0;
    while (waited < (IsControlShown() ? kPatienceWithDisabled : kPatienceWithMissing)) {
        co_await WaitSeconds(kPollSeconds);
        waited += kPollSeconds;
        m_UIClickGo = World::Find(m_GuideBaseInfo->GuideUIPath);
        if (IsControlUsable()) {
            co_await PointAtControl();
            waited = 0;
        }
    }
    // The chain is not reported, so that its screen offers it again.
    QXDebug::Warning("The tutorial leaves a chain for now, for it cannot point at " + m_GuideBaseInfo->GuideUIPath);
    CloseStep();
}

Vec2 GameGuideManager::ApproachTo(Vec2 centre) const {
    const float side = centre.x > kRightEdge * Display::Size().x ? -1 : 1;
    std::vector<Vec2> ways;
    for (const Vec2 way : {kFromBelow, kFromBeside, kFromAbove}) {
        ways.push_back(way * Vec2(side, 1));
        ways.push_back(way * Vec2(-side, 1));
    }
    const auto isClear = [&](Vec2 way) {
        return IsOnScreen(centre + way) && !IsOnOtherControl(centre + way, *m_UIClickGo, m_GameGuideView.Get());
    };
    const auto clear = std::ranges::find_if(ways, isClear);
    if (clear != ways.end()) {
        return *clear;
    }
    // Among close neighbours the finger sets out from inside the control itself.
    const Vec2 reach = m_ControlArea.Size() / 2.0f / glm::abs(ways.front());
    return ways.front() * std::min(reach.x, reach.y) * kShortApproach;
}

// The finger follows the control every frame, so that it stays on one that a list moves or a layout settles.
Routine GameGuideManager::PointAtControl() {
    ShowGuideObject(*m_UIClickGo);
    while (FollowControl()) {
        const Vec2 approach = ApproachTo(m_ControlArea.Center());
        m_SpFinger->flipX = approach.x < 0;
        m_SpFinger->picture = LoadGuidePicture(GuidePicture::FingerAtRest);
        for (float elapsed = 0; elapsed < kApproachSeconds && FollowControl(); elapsed += Time::DeltaTime()) {
            PlaceFingertip(m_ControlArea.Center() +
                           approach * (1 - Evaluate(kApproachEase, elapsed / kApproachSeconds)));
            co_await NextFrame();
        }
        m_SpFinger->picture = LoadGuidePicture(GuidePicture::FingerPressing);
        for (float elapsed = 0; elapsed < kPressSeconds && FollowControl(); elapsed += Time::DeltaTime()) {
            PlaceFingertip(m_ControlArea.Center());
            co_await NextFrame();
        }
    }
    m_SpFinger->picture = nullptr;
    CloseGuideObject(std::exchange(m_UIClickGo, nullptr));
}

bool GameGuideManager::FollowControl() {
    const std::optional<Rect> area = IsControlUsable() ? ScreenRectOf(*m_UIClickGo) : std::nullopt;
    m_ControlArea = area.value_or(m_ControlArea);
    return area.has_value();
}

// The finger's pictures have their pivot at the fingertip.
void GameGuideManager::PlaceFingertip(Vec2 screenPoint) const {
    SceneObject& finger = m_SpFinger->Object();
    const float depth = m_GuideCamera->WorldToScreen(finger.Position()).z;
    finger.SetPosition(m_GuideCamera->ScreenToWorld(Vec3(screenPoint, depth)));
}

Routine GameGuideManager::TapWithFinger(Vec3 from, Vec3 to) {
    m_SpFinger->picture = LoadGuidePicture(GuidePicture::FingerAtRest);
    m_SpFinger->Object().SetPosition(from);
    Tween::Move(m_SpFinger->Object(), to, kApproachSeconds);
    co_await WaitSeconds(kApproachSeconds);
    m_SpFinger->picture = LoadGuidePicture(GuidePicture::FingerPressing);
    co_await WaitSeconds(kPressSeconds);
}

// A chain ends at the press. A step with a successor needs the click as well, because the successor points at what the
// click opens: a finger that slides off the control leaves the step running.
Routine GameGuideManager::FinishStepOnClick() {
    if (m_GuideBaseInfo->NextGuideId != 0) {
        co_await WaitUntil([] { return !Input::PointerHeld(); });
        if (!m_ControlArea.Contains(Input::PointerPosition()) && IsControlShown()) {
            co_return;
        }
    }
    co_await GuideOver();
}

}  // namespace marlune
