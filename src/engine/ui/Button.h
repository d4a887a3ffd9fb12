// A control that is clicked by a press and a release on it.  "Button": {}
#pragma once

#include "engine/ui/Selectable.h"

namespace marlune {

class Button : public Selectable {
public:
    Button() { pressedScale = 0.93f; }

    void OnPointerClick(const PointerEvent& event) override;

    // Raise it to click from code.
    Event<> onClick;
};

}  // namespace marlune
