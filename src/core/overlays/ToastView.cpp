/*
 * Plays one toast: SetShow fills in the text and a face, then starts a rise and a timer, and the
 * timer ends in SetHide. OnCreated looks up the three parts that both use, so it has to run first.
 */
#include "core/overlays/ToastView.h"

#include "engine/device/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace marlune {
namespace {

// It starts this fraction of the screen's height below the middle.
constexpr int kRiseDivisor = 8;
constexpr float kRiseSeconds = 1;

}  // namespace

void ToastView::SetShow(const std::string& str, bool isHappy, float showTime) {
    Object().SetActive(true);
    Txt_ToastMessage->SetText(str);
    Img_HappyHead->SetEnabled(isHappy);
    Img_SadHead->SetEnabled(!isHappy);

    // A reused view may still be rising, and the old tween would pull against the new one.
    Tween::KillAllOf(Object());
    Object().SetAsLastSibling();
    // At a height of 1080 it starts at -135.
    Object().SetAnchoredPosition({0, -(Display::Height() / kRiseDivisor)});
    Tween::Move(Object(), Axis::Y, 0, kRiseSeconds).SetEase(Ease::Linear);
    CallAfter(showTime, [this] { SetHide(); });
}

void ToastView::SetHide() {
    Txt_ToastMessage->SetText("");
    Object().SetActive(false);
}

void ToastView::OnCreated() {
    Txt_ToastMessage = Object().Child("Txt_ToastMessage").GetComponentInChildren<Text>();
    Img_HappyHead = Object().Require<Image>("HeadImage/Img_HappyHead");
    Img_SadHead = Object().Require<Image>("HeadImage/Img_SadHead");
    Img_SadHead->SetEnabled(false);
}

}  // namespace marlune
