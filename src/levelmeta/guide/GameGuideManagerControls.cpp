// The step that has the player tap one control.
#include "core/log/QXDebug.h"
#include "engine/device/Display.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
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

// Past these shares of the screen the finger would hang out of it, so it comes from another side.
constexpr float kRightEdge = 0.8f;
constexpr float kBottomEdge = 0.1f;
constexpr Vec3 kFingerImgOffset{0.5f, -0.35f, 0};
constexpr Vec3 kFromBelow{2, -2, 0};
constexpr Vec3 kFromBeside{3, 0, 0};

Rect ScreenAreaOf(const SceneObject& widget) {
    const Rect local = widget.LocalRect();
    return {WidgetToScreen(widget, local.min), WidgetToScreen(widget, local.max)};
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

Routine GameGuideManager::PointAtControl() {
    ShowGuideObject(*m_UIClickGo);
    while (IsControlUsable()) {
        m_ControlArea = ScreenAreaOf(*m_UIClickGo);
        const Vec2 centre = m_ControlArea.Center();
        const float depth = m_GuideCamera->WorldToScreen(m_UIClickGo->Position()).z;
        const Vec3 uiPos = m_GuideCamera->ScreenToWorld(Vec3(centre, depth));

        m_SpFinger->flipX = centre.x > kRightEdge * Display::Size().x;
        const Vec3 mirror(m_SpFinger->flipX ? -1 : 1, 1, 1);
        const Vec3 fingerImgOffset = kFingerImgOffset * mirror;
        const Vec3 fingerPosOffset = (centre.y <= kBottomEdge * Display::Size().y ? kFromBeside : kFromBelow) * mirror;
        co_await TapWithFinger(uiPos + fingerPosOffset + fingerImgOffset, uiPos + fingerImgOffset);
    }
    m_SpFinger->picture = nullptr;
    CloseGuideObject(std::exchange(m_UIClickGo, nullptr));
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
