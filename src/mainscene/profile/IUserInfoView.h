// The player's profile. Its buttons are "Exit", "Copy" and "Modify", and in the nickname dialog "Edit" and
// "CloseDialog", the backdrop.
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

class IUserInfoView : public IViewBase {
public:
    virtual void OpenModificationPanel() = 0;
    // Asks the server for the nickname that was typed.
    virtual void ClickEditButton() = 0;
    virtual void CloseDialogPanel() = 0;
    // Copies the id that other players know this one by.
    virtual void CopyToClipboard() = 0;
    // Takes the nickname that was asked for last.
    virtual void SetUserNickName() = 0;
};

}  // namespace marlune
