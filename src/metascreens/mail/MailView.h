// The widgets of the mailbox.
#pragma once

#include <map>

#include "core/ui/ViewBase.h"
#include "metascreens/mail/IMailView.h"

namespace marlune {

// Holds the mailbox's widgets: onViewAwake looks them up, onViewEnable empties the list for a
// fresh fill, and the controller then draws through the IMailView methods.
class MailView : public ViewBase<IMailView> {
public:
    void SetMailInfo(const UserMailInfo& userMailInfo, Action action) override;
    void SetMailInfo(bool canClaimAll) override;
    void ShowDetialMailInfo(const UserMailInfo& userMailInfo, int index, int count) override;
    void CloseDetialMailInfo() override { ShowDetail(false); }
    void DeleteMail(int mailId) override;

private:
    void onViewAwake() override;
    void onViewEnable() override;
    void ShowDetail(bool isShown) const;
    void ShowAttachments(const UserMailInfo& mail) const;

    Ref<SceneObject> go_Panel;
    Ref<SceneObject> go_Panel_Mail;
    Ref<SceneObject> go_Detial;
    Ref<SceneObject> go_Panel_Reword;
    Ref<SceneObject> m_EmptyNote;
    Ref<Button> btn_AllReceive;
    Ref<Button> btn_AllDelete;
    Ref<Button> btn_Receive;
    // The drawn rows by mail id. An entry leaves the map when its row is destroyed, by a deletion
    // or on enabling.
    std::map<int, Ref<SceneObject>> mailGridDic;
};

}  // namespace marlune
