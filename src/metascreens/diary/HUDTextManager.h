// A tooltip of the diary, which sits above or below a widget and grows with its text.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace marlune {

class Text;

class HUDTextManager : public Component {
public:
    // With `up` the tail points up, so the box goes below the widget.
    void SetPos(const SceneObject& parent, bool up);
    void SetInfo(const std::string& info);

private:
    void OnCreated() override;
    void KeepOnScreen();

    Ref<Text> text_Info;
};

}  // namespace marlune
