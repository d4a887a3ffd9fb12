/*
 * Raises onClick for pointer clicks while the control is interactable.
 */
#include "engine/ui/Button.h"

namespace marlune {

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        onClick.Raise();
    }
}

}  // namespace marlune
