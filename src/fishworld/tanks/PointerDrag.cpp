/*
 * Turns pointer movement into world movement by projecting the pointer at a fixed screen depth,
 * which Begin must set before TakeDelta is called.
 */
#include "fishworld/tanks/PointerDrag.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace marlune {

void PointerDrag::Begin(Vec3 heldPoint) {
    tarScreenPos = Camera::Main()->WorldToScreen(heldPoint);
    proInputPos = PointerInWorld();
}

Vec3 PointerDrag::TakeDelta() {
    const Vec3 InputPos = PointerInWorld();
    // Stores the new point and subtracts the old one: a move from x 2 to x 5 gives 3, and a second
    // call without movement gives 0.
    return InputPos - std::exchange(proInputPos, InputPos);
}

Vec3 PointerDrag::PointerInWorld() const {
    return Camera::Main()->ScreenToWorld(Vec3(Input::PointerPosition(), tarScreenPos.z));
}

}  // namespace marlune
