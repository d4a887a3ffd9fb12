// The mailbox: a list of mails, and one mail's detail over it. Its buttons are named "Exit", "AllReceive", "AllDelete",
// "Receive" and "Delete".
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

struct UserMailInfo;

class IMailView : public IViewBase {
public:
    // Shows a mail in its row. One that has no row yet gets one at the end.
    virtual void SetMailInfo(const UserMailInfo& userMailInfo, Action action) = 0;
    // Ends a redraw, with whether there is anything to claim.
    virtual void SetMailInfo(bool canClaimAll) = 0;
    // The index counts from 1.
    virtual void ShowDetialMailInfo(const UserMailInfo& userMailInfo, int index, int count) = 0;
    virtual void CloseDetialMailInfo() = 0;
    virtual void DeleteMail(int mailId) = 0;
};

}  // namespace marlune
