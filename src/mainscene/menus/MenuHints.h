// The red dots of a menu's buttons, and the loops that draw the eye to the dots and the icons.
#pragma once

#include <string>
#include <vector>

#include "core/AllEnum.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class MenuHints {
public:
    // The loop of the icons: Move or Shake.
    explicit MenuHints(AllEnum::MainAnimation iconLoop) : m_IconLoop(iconLoop) {}

    // The button has the children "Icon" and "New".
    void Add(std::string name, const SceneObject& button);
    // False for a name that no button has.
    bool ShowDot(const std::string& name, bool isShown) const;
    void StartLoops() const;
    void StopLoops() const;

private:
    struct Hint {
        std::string name;
        Ref<SceneObject> icon;
        Ref<SceneObject> dot;
    };

    AllEnum::MainAnimation m_IconLoop;
    std::vector<Hint> m_Hints;
};

}  // namespace marlune
