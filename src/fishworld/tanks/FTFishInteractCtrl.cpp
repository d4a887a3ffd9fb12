/*
 * Holds the fish still from press to release and shifts it by the pointer's movement in between. A
 * fish component may be set beforehand; otherwise the object's own is used, and without one the
 * object can still be dragged.
 */
#include "fishworld/tanks/FTFishInteractCtrl.h"

#include "fishworld/behaviour/FTFish.h"

namespace marlune {

void FTFishInteractCtrl::OnPointerPress() {
    if (FtFish) {
        FtFish->StopMovement();
    }
    m_Drag.Begin(Object().Position());
}

void FTFishInteractCtrl::OnPointerDrag() {
    const Vec3 dragDelta = m_Drag.TakeDelta();
    Object().SetPosition(Object().Position() + Vec3(dragDelta.x, 0, dragDelta.y));
}

void FTFishInteractCtrl::OnPointerRelease() {
    if (FtFish) {
        FtFish->StartMovement();
    }
}

void FTFishInteractCtrl::OnStarted() {
    if (!FtFish) {
        FtFish = Object().GetComponent<FTFish>();
    }
}

}  // namespace marlune
