/*
 * Moves or scales a screen's animation root and reports when that has ended. BringIn and TakeOut
 * share SlideOf, so a sliding screen leaves by the side it came from. A hide animation is kept in
 * m_Hides with its completion, which lets FinishHiding cut it short and still complete it.
 */
#include "core/ui/UIAnimManager.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/device/Display.h"

namespace marlune {
namespace {

using enum AllEnum::UIAnimType;

struct Slide {
    Axis axis;
    // The animation root's local coordinate on that axis when it is out of sight.
    float away;
};

Slide SlideOf(const ViewClass& view) {
    // A root 800 units wide that comes from the left starts at x = -800, while one from the right
    // starts at the display's width. The default case covers the bottom.
    const Vec2 size = view.m_UIAnimGo->Size();
    switch (view.m_UIAnim) {
        case UIAT_Left:
            return {Axis::X, -size.x};
        case UIAT_Right:
            return {Axis::X, Display::Size().x};
        case UIAT_Top:
            return {Axis::Y, Display::Size().y};
        default:
            return {Axis::Y, -size.y};
    }
}

// A screen that lacks its animation root is reported, and then comes and goes without animation.
bool IsAnimated(const ViewClass& view) {
    // This range test relies on the order in which the enum lists its values.
    if (view.m_UIAnim < UIAT_Left || view.m_UIAnim > UIAT_Bottom) {
        return false;
    }
    if (!view.m_UIAnimGo) {
        Console::Error(view.Object().Name() + " is animated, but its prefab names no animationRoot");
    }
    return static_cast<bool>(view.m_UIAnimGo);
}

Tween BringIn(const ViewClass& view, float seconds) {
    SceneObject& root = *view.m_UIAnimGo;
    if (view.m_UIAnim == UIAT_Center) {
        const Vec3 fullScale = root.LocalScale();
        root.SetLocalScale(Vec3(0));
        return Tween::Scale(root, fullScale, seconds);
    }
    const Slide slide = SlideOf(view);
    Vec3 start = root.LocalPosition();
    // Puts the out-of-sight coordinate in and keeps the old one as the target, so the root must
    // stand at rest when this is called.
    const float rest = std::exchange(start[static_cast<int>(slide.axis)], slide.away);
    root.SetLocalPosition(start);
    return Tween::LocalMove(root, slide.axis, rest, seconds);
}

Tween TakeOut(const ViewClass& view, float seconds) {
    if (view.m_UIAnim == UIAT_Center) {
        return Tween::Scale(*view.m_UIAnimGo, Vec3(0), seconds);
    }
    const Slide slide = SlideOf(view);
    return Tween::LocalMove(*view.m_UIAnimGo, slide.axis, slide.away, seconds);
}

}  // namespace

void UIAnimManager::PlayAnimInScreen(Ref<ViewClass> viewclass, float palyTime) {
    if (!viewclass) {
        return;
    }
    // The screen can be destroyed while the animation runs, so the reference is tested again at
    // the end.
    const auto complete = [viewclass] {
        if (viewclass) {
            viewclass->OnShowComplete();
        }
    };
    if (IsAnimated(*viewclass)) {
        BringIn(*viewclass, palyTime).SetEase(Ease::Linear).OnComplete(nullptr, complete);
    } else {
        m_UIManager.CallAfter(0, complete);
    }
}

void UIAnimManager::PlayAnimOutScreen(Ref<ViewClass> viewclass, const Completion& onComplete, float palyTime) {
    if (!viewclass) {
        return;
    }
    if (!IsAnimated(*viewclass)) {
        onComplete();
        return;
    }
    std::erase_if(m_Hides, [](const Hide& hide) { return !hide.tween.IsActive(); });
    const Tween tween = TakeOut(*viewclass, palyTime).SetEase(Ease::Linear).OnComplete(&m_UIManager, onComplete);
    // The completion is stored here as well, because FinishHiding kills the tween and then has to
    // call it itself.
    m_Hides.push_back({viewclass->Object(), tween, onComplete});
}

void UIAnimManager::PlayAnimOutScreen(Ref<SceneObject> view, const Completion& onComplete, float palyTime) {
    if (!view) {
        return;
    }
    const Ref<ViewClass> viewclass = view->GetComponent<ViewClass>();
    if (!viewclass) {
        Console::Log(fmt::format("UIAnimManager {0} PlayAnim Filled,Check is have ViewClass components", view->Name()));
    }
    // Without a ViewClass this passes null, and onComplete is then not called.
    PlayAnimOutScreen(viewclass, onComplete, palyTime);
}

bool UIAnimManager::IsHiding(const SceneObject& view) const {
    return std::ranges::any_of(m_Hides, [&](const Hide& hide) { return hide.Hides(view); });
}

void UIAnimManager::FinishHiding(const SceneObject& view) {
    Completion onComplete;
    for (const Hide& hide : m_Hides) {
        if (hide.Hides(view)) {
            hide.tween.Kill();
            onComplete = hide.onComplete;
        }
    }
    // Called after the loop, since a completion that starts another hide would add to m_Hides
    // while it is being walked.
    if (onComplete) {
        onComplete();
    }
}

}  // namespace marlune
