// Keeps a widget, anchored at the screen's bottom left, above a swimming fish. It hides itself without one.
#pragma once

#include "engine/scene/Component.h"

namespace marlune {

class TipFollowFish : public Component {
public:
    Ref<SceneObject> Transform_Target;
    bool IsFollow = false;

protected:
    void OnFrame() override;
};

}  // namespace marlune
