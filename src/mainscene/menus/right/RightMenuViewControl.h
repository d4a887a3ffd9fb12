// Opens the right menu's screens, and asks for the check-in: on a tap, or when the server says that it is due.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "mainscene/menus/right/IRightMenuView.h"

namespace marlune {

class RightMenuViewControl : public ViewBaseControl<IRightMenuView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void SetMessage() const;
    static void RankClick();
    static void WishClick();
    static void MailClick();
    static void SettingClick();
    static void CheckInClick();
};

}  // namespace marlune
