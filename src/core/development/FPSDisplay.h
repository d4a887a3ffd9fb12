// Shows the smoothed frame time and frame rate in the screen's top left corner.
#pragma once

#include "engine/scene/Component.h"

namespace marlune {

class FPSDisplay : public Component {
protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDebugGui() override;

private:
    float deltaTime = 0;
};

}  // namespace marlune
