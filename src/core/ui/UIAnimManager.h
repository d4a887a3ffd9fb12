// Slides or grows a screen's animation root in, and takes it out again the way it came.
#pragma once

#include <functional>
#include <vector>

#include "core/ui/ViewClass.h"
#include "engine/tween/Tween.h"

namespace marlune {

class UIAnimManager {
public:
    // Never empty.
    using Completion = std::function<void()>;

    // The waits run on the given component.
    explicit UIAnimManager(Component& uiManager) : m_UIManager(uiManager) {}

    // Calls OnShowComplete at the end, or in the next frame when the screen has no animation.
    void PlayAnimInScreen(Ref<ViewClass> viewclass, float palyTime);
    // Completes at the end, or inside the call when the screen has no animation.
    void PlayAnimOutScreen(Ref<ViewClass> viewclass, const Completion& onComplete, float palyTime);
    void PlayAnimOutScreen(Ref<SceneObject> view, const Completion& onComplete, float palyTime);

    bool IsHiding(const SceneObject& view) const;
    // Kills every hide of the screen that still runs and, if there was any, completes one of them.
    void FinishHiding(const SceneObject& view);

private:
    struct Hide {
        Ref<SceneObject> view;
        Tween tween;
        Completion onComplete;

        bool Hides(const SceneObject& screen) const { return view.Get() == &screen && tween.IsActive(); }
    };

    Component& m_UIManager;
    std::vector<Hide> m_Hides;
};

}  // namespace marlune
