#include "board/PanelTracker.h"

#include "board/BrizzGameManager.h"
#include "board/QuorlRelay.h"
#include "engine/physics/BoxCollider.h"

namespace marlune {
namespace {

// Enough to put even a front skin's collider behind the piece's.
constexpr float kColliderSetback = 10;

}  // namespace

void PanelTracker::OnActivated() {
    BoxCollider& collider = Object().GetOrAddComponent<BoxCollider>();
    QuorlUtils::ScaleToCell(Object());
    collider.center = {0, 0, QuorlUtils::cgm->size + kColliderSetback};
}

void PanelTracker::OnPointerTap() {
    if (QuorlUtils::cgm->AcceptsClicks()) {
        QuorlRelay::onPanelClick(x(), y());
    }
}

}  // namespace marlune
