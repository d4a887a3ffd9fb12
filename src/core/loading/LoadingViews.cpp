/*
 * Drives the loading screens: two share a progress bar and the third fades a picture in. The awake
 * step finds the scene parts that the other methods use, so it has to run first, and the enable
 * step puts bar, marker, background or fade back to its start. Progress then comes in through
 * UpdateLoadingProcess.
 */
#include "core/loading/LoadingViews.h"

#include "core/loading/LoadingViewControl.h"
#include "engine/animation/Animator.h"
#include "engine/base/PickOne.h"
#include "engine/base/Time.h"
#include "engine/ui/Image.h"

namespace marlune {
namespace {

constexpr int kDonePercent = 100;
// Ties the marker to the bar: at 50 percent it stands at 365, at 100 percent at 730.
constexpr float kBarUnitsPerPercent = 7.3f;
constexpr float kBarSeconds = 0.1f;
constexpr float kBobHeight = 40;
// Twenty steps of 0.05, each followed by 0.1 seconds, make a fade of about two seconds.
constexpr float kFadeStep = 0.05f;
constexpr float kFadeStepSeconds = 0.1f;
// Short of 1 because repeated float additions may end just under it, which would cost one more
// step and wait.
constexpr float kNearlyOpaque = 0.99f;

// Empty when there are none to choose from.
Ref<Image> ShowOneAtRandom(const std::vector<Ref<Image>>& images) {
    if (images.empty()) {
        return nullptr;
    }
    const Ref<Image> chosen = PickOne(images);
    // Switches the rest off as well, since an earlier showing may have left another one on.
    for (const Ref<Image>& image : images) {
        image->Object().SetActive(image == chosen);
    }
    return chosen;
}

}  // namespace

void LoadingBarView::UpdateLoadingProcess(int loadingProcess) {
    const auto percent = static_cast<float>(std::clamp(loadingProcess, 0, kDonePercent));
    // After 60, a late 40 is dropped, while a second 60 passes and starts the tweens again.
    if (m_CurProcess > percent) {
        return;
    }
    m_CurProcess = percent;
    // Tweens of the previous call may still be running and would pull the same fill and position
    // towards the older value.
    StopBar();
    Img_LoadingProcess->TweenFill(percent / kDonePercent, kBarSeconds);
    const Tween ride = Tween::AnchoredMove(Img_Wugui->Object(), Axis::X, percent * kBarUnitsPerPercent, kBarSeconds);
    // The comparison is exact: the clamp works on integers, and a float holds 100 without
    // rounding. The animator hears of success when the marker arrives, not when the value comes
    // in.
    if (percent == kDonePercent) {
        ride.OnComplete(this, [this] { m_LoadingAnimator->SetBool("IsLoadSuccess", true); });
    }
}

void LoadingBarView::onViewAwake() {
    SetViewControl<LoadingViewControl>();
    m_LoadingAnimator = Require<Animator>("LoadingProcess");
    Img_LoadingProcess = Require<Image>("LoadingProcess/Img_LoadingProcess");
    Img_Wugui = Require<Image>("LoadingProcess/Img_LoadingProcess/Img_Wugui");
}

// The bar is put back at once, so that it is never seen running back from where the last load left it.
void LoadingBarView::onViewEnable() {
    // Has to come before the resets below, or a tween left from the last load would move the bar
    // again.
    StopBar();
    m_CurProcess = 0;
    m_LoadingAnimator->SetBool("IsLoadSuccess", false);
    Img_LoadingProcess->SetFillAmount(0);
    SceneObject& marker = Img_Wugui->Object();
    marker.SetAnchoredPosition({0, marker.AnchoredPosition().y});
}

void LoadingBarView::StopBar() const {
    Tween::KillAllOf(Img_LoadingProcess->Object());
    Tween::KillAllOf(Img_Wugui->Object());
}

void LoadingVView::onViewAwake() {
    LoadingBarView::onViewAwake();
    Img_BacegroundList = Child("Background").GetComponentsInChildren<Image>(Search::IncludeInactive);
    Img_YuBgList = Child("YuImages").GetComponentsInChildren<Image>(Search::IncludeInactive);
}

void LoadingVView::onViewEnable() {
    RandomBackgroud();
    LoadingBarView::onViewEnable();
}

void LoadingVView::onViewUpdate() {
    if (Img_CurShowYuBg && Img_CurShowYuBg->Object().IsActive()) {
        // One bob takes a second: the image is 40 up at phase 0.25, back at 0 at 0.5 and 40 down
        // at 0.75.
        m_CurAnimTime = std::fmod(m_CurAnimTime + Time::DeltaTime(), 1.0f);
        Img_CurShowYuBg->Object().SetLocalPosition(kUp * std::sin(2 * kPi * m_CurAnimTime) * kBobHeight);
    }
}

void LoadingVView::RandomBackgroud() {
    ShowOneAtRandom(Img_BacegroundList);
    Img_CurShowYuBg = ShowOneAtRandom(Img_YuBgList);
    if (Img_CurShowYuBg) {
        // Position 0 matches phase 0, where the sine is 0, so the first update makes no jump.
        Img_CurShowYuBg->Object().SetLocalPosition(Vec3(0));
        m_CurAnimTime = 0;
    }
}

// Needs onViewAwake to have found the image.
void LoadingSplashkView::ChangeBackground(std::shared_ptr<Picture> bgSprite) {
    Img_Background->picture = std::move(bgSprite);
}

void LoadingSplashkView::onViewAwake() {
    SetViewControl<LoadingViewControl>();
    Img_Background = Require<Image>("Img_Background");
}

void LoadingSplashkView::onViewEnable() {
    Img_Background->color = kWhite.WithAlpha(0);
    // Two fades at once would both add to the same alpha and finish too early.
    StopAllRoutines();
    StartRoutine(FadeIn());
}

Routine LoadingSplashkView::FadeIn() {
    while (Img_Background->color.a < kNearlyOpaque) {
        Img_Background->color.a += kFadeStep;
        co_await WaitSeconds(kFadeStepSeconds);
    }
    Img_Background->color.a = 1;
}

}  // namespace marlune
