// The login screen, as its controller sees it.
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

class ILoginView : public IViewBase {
public:
    // The buttons are "StartBtn", "SinaBtn", "WeixinBtn", "QQBtn", "HelpBtn" and "SettingsBtn".
    virtual void SetButtonClicKEvent(const std::string& name, Action action) = 0;
    virtual void ShowLoginPanel() = 0;
    // Makes a tap anywhere run the action.
    virtual void StartGame(Action action) = 0;
    // True greets a first login in place of the start button.
    virtual void SetShow(bool isShow) = 0;
};

}  // namespace marlune
