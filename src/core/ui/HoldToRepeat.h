// Steps a count while one of a spinner's buttons is held: after a second of game time, ten times a second of real time,
// and from the fifth second on in every frame as well. A click is a step too, so a hold ends with one more.
// "HoldToRepeat": {}
#pragma once

#include "engine/base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace marlune {

class HoldToRepeat : public Component, public PressHandler {
public:
    // These do not ask whether the button can be used.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { m_Holding.Stop(); }
    void OnPointerClick(const PointerEvent&) override { onStep.Raise(); }

    Event<> onStep;

private:
    Routine Repeat();

    RoutineHandle m_Holding;
};

}  // namespace marlune
