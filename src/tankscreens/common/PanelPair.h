// The two panels of a wide tank screen. The left one runs in from the side, and the right one then slides out from
// behind it.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace marlune {

class PanelPair {
public:
    // How long after the screen's own animation the panels come.
    static constexpr float kDelay = 0.1f;

    // Where the panels are now is where they rest. Both are hidden.
    void Attach(SceneObject& left, SceneObject& right);
    // The caller may append to the sequence.
    Sequence SlideIn(Ease rightPanelSettle);
    // Hides both, back at rest.
    void Reset() const;

private:
    Ref<SceneObject> m_Left;
    Ref<SceneObject> m_Right;
    Vec2 left_Normal_Pos{0};
    Vec2 right_Normal_Pos{0};
    Sequence panel_Sequence;
};

}  // namespace marlune
