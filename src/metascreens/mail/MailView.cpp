/*
 * Draws the mailbox: a list with one row per mail, and a detail panel that takes the place of the
 * two bulk buttons while it is open. The controller redraws the list by passing in each mail and
 * then ending with the claim flag, which also settles the empty note. Rows are kept by mail id, so
 * a later pass can refill a row and a deletion can find it. Each enabling starts again from an
 * empty list.
 */
#include "metascreens/mail/MailView.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/ui/ItemIcon.h"
#include "core/ui/TweenAnimationManager.h"
#include "core/ui/Widgets.h"
#include "data/player/UserAllMailData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "metascreens/mail/MailViewControl.h"

namespace marlune {
namespace {

// At most one of the three attachment marks is on: "Null" once read and claimed, "Full" when read
// but unclaimed, "New" when neither. An unread mail that is already claimed matches none of them,
// so "Annex" itself is hidden.
void ShowMarks(const SceneObject& row, const UserMailInfo& mail) {
    const bool isRead = mail.MailIsCheck;
    const bool isClaimed = mail.RewardIsReceive;
    row.Child("Frame/Look").SetActive(isRead);
    row.Child("Frame/Icon").SetActive(!isRead);
    row.Child("Frame/New").SetActive(!isRead);
    row.Child("Annex").SetActive(!mail.AnnexList.empty() && (isRead || !isClaimed));
    row.Child("Annex/Null").SetActive(isRead && isClaimed);
    row.Child("Annex/Full").SetActive(isRead && !isClaimed);
    row.Child("Annex/New").SetActive(!isRead && !isClaimed);
}

}  // namespace

void MailView::SetMailInfo(const UserMailInfo& userMailInfo, Action action) {
    // The lookup leaves an empty entry for a new id, which is filled from the template at once. A
    // known row is refilled where it stands.
    Ref<SceneObject>& row = mailGridDic[userMailInfo.MailId];
    if (!row) {
        row = AddFromTemplate(*go_Panel_Mail, userMailInfo.MailId);
    }
    ShowMarks(*row, userMailInfo);
    row->Require<Text>("Name").SetText(userMailInfo.Title);
    row->Require<Text>("Time/Text").SetText(userMailInfo.Time);
    SetClickAction(row->Require<Button>(), this, std::move(action));
}

void MailView::SetMailInfo(bool canClaimAll) {
    btn_AllReceive->SetInteractable(canClaimAll);
    m_EmptyNote->SetActive(mailGridDic.empty());
}

void MailView::ShowDetialMailInfo(const UserMailInfo& userMailInfo, int index, int count) {
    go_Detial->Require<Text>("Index").SetText(fmt::format("{} / {}", index, count));
    go_Detial->Require<Text>("TitleValue/Text").SetText(userMailInfo.Title);
    go_Detial->Require<Text>("Time").SetText(userMailInfo.Time);
    go_Detial->Require<Text>("FromValue").SetText(userMailInfo.From);
    go_Detial->Require<Text>("InfoValue").SetText(userMailInfo.Info);
    go_Detial->Require<Text>("ExpiredDate").SetText("❈该邮件将在" + userMailInfo.ExpiredDate + "过期");
    ShowAttachments(userMailInfo);
    // Claiming needs at least one attachment and a reward still unclaimed, so a plain letter
    // leaves the button off.
    btn_Receive->SetInteractable(!userMailInfo.AnnexList.empty() && !userMailInfo.RewardIsReceive);
    ShowDetail(true);
}

void MailView::DeleteMail(int mailId) {
    // Taking the entry out of the map first means that no destroyed row stays in it. An id without
    // a row changes nothing.
    if (const auto row = mailGridDic.extract(mailId)) {
        row.mapped()->Destroy();
    }
    m_EmptyNote->SetActive(mailGridDic.empty());
}

void MailView::onViewAwake() {
    SetViewControl<MailViewControl>();
    go_Panel = Child("BG");
    go_Panel_Mail = Child("BG/Info/Grid");
    go_Detial = Child("BG/Detial");
    go_Panel_Reword = Child("BG/Detial/Reward/Grid");
    m_EmptyNote = Child("BG/Info/Empty");
    btn_AllReceive = NameButton("AllReceive", "BG/AllReceive");
    btn_AllDelete = NameButton("AllDelete", "BG/AllDelete");
    btn_Receive = NameButton("Receive", "BG/Detial/Receive");
    const Ref<Button> btn_Delete = NameButton("Delete", "BG/Detial/Delete");
    const Ref<Button> btn_Exit = NameButton("Exit", "BG/Exit");
    for (const Ref<Button>& button : {btn_AllReceive, btn_AllDelete, btn_Receive, btn_Delete, btn_Exit}) {
        button->onClick.Add(PlayClickSound);
    }
}

void MailView::onViewEnable() {
    ShowDetail(false);
    // The rows and the map are emptied together, or the next fill would write into destroyed rows.
    go_Panel_Mail->DestroyChildren(1);
    go_Panel_Mail->SetAnchoredPosition(Vec2(0));
    mailGridDic.clear();
    // Stays off until the end of the redraw tells whether there are mails.
    m_EmptyNote->SetActive(false);
    TweenAnimationManager::Instance().DropIntoView(*go_Panel);
}

void MailView::ShowDetail(bool isShown) const {
    go_Detial->SetActive(isShown);
    btn_AllReceive->Object().SetActive(!isShown);
    btn_AllDelete->Object().SetActive(!isShown);
}

void MailView::ShowAttachments(const UserMailInfo& mail) const {
    // One cell per attachment, in the list's order, so a cell's index is also its attachment's.
    const auto cells = RefillFromTemplate(*go_Panel_Reword, static_cast<int>(mail.AnnexList.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const ShowItemInfo& attachment = mail.AnnexList[i];
        std::shared_ptr<Picture> picture;
        const bool isScale = attachment.GetItemSprite(picture);
        ShowItemIcon(*cells[i], picture, isScale, attachment.ImageId);
        cells[i]->Require<Text>("Num/Text").SetNumber(attachment.Number);
    }
}

}  // namespace marlune
