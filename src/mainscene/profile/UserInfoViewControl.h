// Wires the profile's buttons and hears the server's answers about the nickname and the head icon.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "mainscene/profile/IUserInfoView.h"

namespace marlune {

class UserInfoViewControl : public ViewBaseControl<IUserInfoView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;

    void ExitButtonOnClick();
    void CopyButtonOnClick() const;
    void ModifyButtonOnClick() const { View().OpenModificationPanel(); }
    void EditButtonOnClick() const { View().ClickEditButton(); }
    void CloseDialogOnClick() const { View().CloseDialogPanel(); }
};

}  // namespace marlune
