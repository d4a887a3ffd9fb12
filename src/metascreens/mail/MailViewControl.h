// Lists, opens, claims and deletes mail. It never changes a mail itself: it asks the server, and draws again when the
// mailbox's store announces the change.
#pragma once

#include <map>

#include "core/ui/ViewBaseControl.h"
#include "data/player/UserAllMailData.h"
#include "metascreens/mail/IMailView.h"

namespace marlune {

class MailViewControl : public ViewBaseControl<IMailView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void OpenMailPanel();
    void DeleteMail(const std::vector<int>& mailIds);
    // Null when it has left the mailbox.
    std::shared_ptr<UserMailInfo> SelectedMail() const;
    void ShowSelectedMail();
    void CloseDetail();

    void MailClick(int mailId);
    void ReceiveClick();
    void DeleteClick();
    void ExitClick();

    std::map<int, std::shared_ptr<UserMailInfo>> userMailInfoDic;
    int selectMail = 0;
    bool detialIsShow = false;
};

}  // namespace marlune
