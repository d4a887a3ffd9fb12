/*
 * Answers the calls that a confetti clip makes by name: one sets the image to its native size, the
 * other takes the piece off the view's list and destroys its object.
 */
#include "levelmeta/results/SettlementItem.h"

#include "engine/ui/Image.h"
#include "levelmeta/results/LevelVetoryInfoView.h"

namespace marlune {

void SettlementItem::SetNativeSize() {
    image->SetNativeSize();
}

void SettlementItem::Destroy() {
    Object().Require<AnimationDriver>().speed = 0;
    // The view has to forget the piece before the object goes; a piece with no such view above it
    // is just destroyed.
    if (const Ref<LevelVetoryInfoView> view = Object().GetComponentInParents<LevelVetoryInfoView>()) {
        view->DestroySettlementItem(Object());
    }
    Object().Destroy();
}

void SettlementItem::OnAnimationEvent(const std::string& call) {
    if (call == "SetNativeSize") {
        SetNativeSize();
    } else if (call == "Destroy") {
        Destroy();
    }
}

void SettlementItem::OnCreated() {
    image = Object().Require<Image>();
}

}  // namespace marlune
