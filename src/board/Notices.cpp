/*
 * Animates two texts by their scale: one pops up on request and vanishes again, the other grows
 * once when it starts.
 */
#include "board/Notices.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace marlune {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kComboSwell = 1.5f;
constexpr float kComboLingerSeconds = 1;

}  // namespace

void ComboPopUp::OnStarted() {
    combotxt = Object().Require<TextMesh>();
    // Read before the scale goes to 0, since both sizes used later come from it.
    oriScale = Object().LocalScale();
    newSize = oriScale * kComboSwell;
    Object().SetLocalScale(Vec3(0));
}

Routine ComboPopUp::displayCombo(int num) {
    Object().SetLocalScale(Vec3(0));
    combotxt->text = fmt::format("Combo\n{}", num);
    Tween::Scale(Object(), newSize, kPopSeconds).SetEase(Ease::OutElastic);
    co_await WaitSeconds(kPopSeconds);
    Tween::Scale(Object(), oriScale, kPopSeconds).SetEase(Ease::OutElastic);
    // The shrink takes the first half of this second. The text then rests until it vanishes, 1.5
    // seconds after it began to pop up.
    co_await WaitSeconds(kComboLingerSeconds);
    Object().SetLocalScale(Vec3(0));
}

void NoMoreMoves::OnStarted() {
    Tween::Scale(Object(), Object().LocalScale() * Vec3(2, 2, 1), kPopSeconds).SetEase(Ease::OutBounce);
}

}  // namespace marlune
