// A cell of the fish book. Holding it for a second asks for the multi-select mode.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace marlune {

class FishTankFishIllustrationItem : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { m_Holding.Stop(); }

private:
    static constexpr float timer = 1;

    RoutineHandle m_Holding;
};

}  // namespace marlune
