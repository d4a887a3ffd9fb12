// The tutorial's dialog: a speech panel over a mask that keeps touches from the rest of the screen.
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

class IGameGuideView : public IViewBase {
public:
    // Shows the panel of that name, empty. An empty name does nothing.
    virtual void LoadDialogStyle(const std::string& styleName, Action nextAction) = 0;
    virtual void HideMessageDialog() = 0;
    virtual void ShowText(const std::string& text, bool typewriter) = 0;
    // The action runs each time a message has been shown in full.
    virtual void SetShowMsgComplete(Action action) = 0;
};

}  // namespace marlune
