// Keeps the avatar and the line-up button up to date, and turns the check-in reply into the check-in screens.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "mainscene/menus/top/ITopMenuView.h"

namespace marlune {

class TopMenuViewControl : public ViewBaseControl<ITopMenuView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void SetUserMessage() const;
    void SetMessage() const;

    static void ShowUserInfo_OnClick();
    static void ScaleClick();
};

}  // namespace marlune
