/*
 * Runs the mailbox between the stored mail, the server and the view. Enabling sends the stored
 * mails' change times; when the store announces an update, the list is sorted in place, indexed by
 * id and redrawn, along with an open detail. Reading, claiming and deleting send a request with a
 * mail id, where 0 stands for all mail. The replies to claims and deletions bring up messages and
 * rewards but leave the rows alone; rows change on the store's own two messages.
 */
#include "metascreens/mail/MailViewControl.h"

#include <algorithm>

#include "core/Messaging.h"
#include "core/SharedPopups.h"
#include "core/blackboard/BlackboardRecords.h"
#include "core/dialogs/confirm/RepeatAffirmanceViewControl.h"
#include "core/overlays/ResultToasts.h"
#include "core/overlays/ToastManager.h"
#include "data/player/UserDataRoot.h"
#include "engine/reflect/JsonFields.h"
#include "levelmeta/map/SceneLevelManager.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "net/messages/Actions.h"

namespace marlune {
namespace {

using namespace ProtocolMessageDefine;

constexpr int kAllMail = 0;

constexpr ResultToast kClaimResults[] = {
    {2, "邮件不存在"}, {3, "邮件已领取"}, {4, "无邮件领取"}, {5, "鱼缸鱼已满"}, {6, "鱼缸饰品已满"},
};
constexpr ResultToast kDeleteResults[] = {
    {1, "删除邮件成功"},
    {2, "删除邮件失败，删除的邮件不存在"},
    {3, "删除邮件失败，删除的邮件奖励未领取"},
};

// In a claim's reply "Silver" is coins and "Gold" is diamonds.
constexpr std::pair<const char*, AllEnum::AssetsType> kClaimedCurrencies[] = {
    {"Energy", AllEnum::AssetsType::Energy},
    {"Silver", AllEnum::AssetsType::Gold},
    {"Gold", AllEnum::AssetsType::Crystal},
};

// The store's own list, not a copy: sorting it reorders what other readers of the store see.
SharedList<UserMailInfo>& StoredMail() {
    return UserDataRoot::Instance().GetUserAllMailData().GetUserAllMailInfo()->UserMailInfoList;
}

// Unread first, then unclaimed, then the newest.
void SortMailList(SharedList<UserMailInfo>& list) {
    // False sorts before true, and the negated id puts the higher one first: unread, unclaimed
    // mails 7 and 9 give (false, false, -7) and (false, false, -9), so 9 leads. Widening to 64
    // bits first keeps the negation from overflowing.
    std::ranges::sort(list, {}, [](const auto& mail) {
        return std::tuple(mail->MailIsCheck, mail->RewardIsReceive, -std::int64_t{mail->MailId});
    });
}

std::vector<ShowItemInfo> RewardsIn(const ActionResult& reply) {
    std::vector<ShowItemInfo> rewards;
    for (const auto& [key, type] : kClaimedCurrencies) {
        // A currency with amount 0 gets no entry: a reply with 200 Silver and no Energy or Gold
        // yields one currency entry, 200 of type Gold.
        if (const int amount = reply.Get<int>(key); amount != 0) {
            rewards.push_back({.AssetsType = type, .Number = amount});
        }
    }
    for (const ActionResult& fish : reply.Get<RecordList>("Children_1")) {
        rewards.push_back({AllEnum::AssetsType::Fish, fish.Get<int>("FishTypeId"), fish.Get<int>("Number")});
    }
    // Each record is one accessory, so two of the same kind make two entries of 1.
    for (const ActionResult& accessory : reply.Get<RecordList>("Children_2")) {
        rewards.push_back({AllEnum::AssetsType::Accessory, accessory.Get<int>("OrnamentTypeId"), 1});
    }
    for (const ActionResult& prop : reply.Get<RecordList>("Children_3")) {
        rewards.push_back({AllEnum::AssetsType::Prop, prop.Get<int>("PropsTypeId"), prop.Get<int>("PropsNumber")});
    }
    return rewards;
}

void SendForMail(int request, int mailId) {
    SendToBranchServer(request, {{"MailId", mailId}}, Waiting::Shown);
}

void UpdateAllMailInfo() {
    // The request goes out even when nothing is stored; it then carries an empty list.
    std::vector<Action24068::MailChange> stamps;
    for (const auto& mail : StoredMail()) {
        stamps.push_back({.MailId = mail->MailId, .MailMillisecond = mail->LastModifyTime});
    }
    SendToBranchServer(BS_UpdateUserAllMail, {{"JsonMailChange", WriteJson(stamps)}}, Waiting::Shown);
}

void AllReceiveClick() {
    SendAnalyticsEvent("Mailgiftonekey_Click");
    SendForMail(BS_ReceiveMail, kAllMail);
}

void AllDeleteMail() {
    SendForMail(BS_DeleteMail, kAllMail);
}

void AllDeleteClick() {
    SendAnalyticsEvent("MailboxDeleteall_Click");
    // AllDeleteMail is handed over, not called: the request is sent only when OkEvent runs.
    AskForConfirmation({.OkEvent = AllDeleteMail, .DeleteMail = true});
}

}  // namespace

struct MailViewControl::BindProcesser : Receiver<MailViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Update_User_Mail_Info_Msg, ReceiveMessageUpdateUserMailInfoMsg),
            BIND_TO_MESSAGE(GameMessageDefine::Delete_User_Mail_Info_Msg, ReceiveMessageDeleteUserMailInfoMsg),
            BIND_TO_MESSAGE(BS_ReceiveMail, ReceiveMessageReceiveMail),
            BIND_TO_MESSAGE(BS_DeleteMail, ReceiveMessageDeleteMail),
        };
    }

    void ReceiveMessageUpdateUserMailInfoMsg(const Message&) { owner->OpenMailPanel(); }
    void ReceiveMessageDeleteUserMailInfoMsg(const Message& msg) { owner->DeleteMail(msg.obj.As<std::vector<int>>()); }
    void ReceiveMessageReceiveMail(const Message& msg) {
        // The popup depends on ToastResult returning true; otherwise the rewards are not even read
        // from the reply.
        if (ToastResult(msg, kClaimResults)) {
            ShowRewardPopup(RewardsIn(msg.Reply()));
        }
    }
    void ReceiveMessageDeleteMail(const Message& msg) { ToastResult(msg, kDeleteResults); }
};

void MailViewControl::onViewControlAwake() {
    View().ButtonAddAction("Exit", [this] { ExitClick(); });
    View().ButtonAddAction("AllReceive", AllReceiveClick);
    View().ButtonAddAction("AllDelete", AllDeleteClick);
    View().ButtonAddAction("Receive", [this] { ReceiveClick(); });
    View().ButtonAddAction("Delete", [this] { DeleteClick(); });
}

void MailViewControl::onViewControlEnable() {
    // Bound before UpdateAllMailInfo sends, so the handlers are in place when its answer arrives.
    m_Binding.Bind<BindProcesser>(*this);
    SetMapDragEnabled(false);
    // The view also closes its detail on enabling, so flag and panel start out in agreement.
    detialIsShow = false;
    UpdateAllMailInfo();
}

void MailViewControl::onViewControlDisable() {
    if (!std::ranges::all_of(StoredMail(), &UserMailInfo::MailIsCheck)) {
        PostToClient(GameMessageDefine::All_Mail_Are_Not_New_Msg);
    }
    // Pairs with the call on enabling; without it map dragging would stay off after the mailbox
    // closes.
    SetMapDragEnabled(true);
}

void MailViewControl::OpenMailPanel() {
    SharedList<UserMailInfo>& userMailInfoList = StoredMail();
    SortMailList(userMailInfoList);
    userMailInfoDic.clear();
    for (const auto& mail : userMailInfoList) {
        userMailInfoDic[mail->MailId] = mail;
        // The action holds the id rather than the mail, so a later tap looks up whatever the store
        // then has under it.
        View().SetMailInfo(*mail, [this, mailId = mail->MailId] { MailClick(mailId); });
    }
    // all_of is true for an empty list, so an empty mailbox turns claim-all off.
    View().SetMailInfo(!std::ranges::all_of(userMailInfoList, &UserMailInfo::RewardIsReceive));
    if (detialIsShow) {
        ShowSelectedMail();
    }
}

void MailViewControl::DeleteMail(const std::vector<int>& mailIds) {
    for (const int mailId : mailIds) {
        // erase gives 0 for an unlisted or repeated id, which is then skipped. Closing after a
        // removal keeps the detail from showing a mail that is gone or an outdated count.
        if (userMailInfoDic.erase(mailId) > 0) {
            View().DeleteMail(mailId);
            CloseDetail();
        }
    }
}

std::shared_ptr<UserMailInfo> MailViewControl::SelectedMail() const {
    const auto found = userMailInfoDic.find(selectMail);
    return found == userMailInfoDic.end() ? nullptr : found->second;
}

void MailViewControl::ShowSelectedMail() {
    const SharedList<UserMailInfo>& list = StoredMail();
    // The position comes from the sorted store: the third of eight mails shows as 3 / 8. A
    // selected mail that is no longer there leaves the detail and its flag untouched.
    if (const auto found = std::ranges::find(list, selectMail, &UserMailInfo::MailId); found != list.end()) {
        View().ShowDetialMailInfo(**found, static_cast<int>(found - list.begin()) + 1, static_cast<int>(list.size()));
        detialIsShow = true;
    }
}

void MailViewControl::CloseDetail() {
    View().CloseDetialMailInfo();
    detialIsShow = false;
}

void MailViewControl::MailClick(int mailId) {
    SendAnalyticsEvent("Mail_Read");
    selectMail = mailId;
    ShowSelectedMail();
    // Only an unread mail is reported, so reopening one that is marked read sends nothing. The
    // flag is not set here; it changes with the store, whose update redraws the open detail.
    if (const auto mail = SelectedMail(); mail && !mail->MailIsCheck) {
        SendForMail(BS_CheckMail, mailId);
    }
}

void MailViewControl::ReceiveClick() {
    // selectMail starts at 0, the same number as kAllMail, so sending it without a listed mail
    // could claim the whole mailbox.
    if (SelectedMail()) {
        SendForMail(BS_ReceiveMail, selectMail);
    }
}

void MailViewControl::DeleteClick() {
    const auto mail = SelectedMail();
    if (!mail) {
        return;
    }
    // A mail can go when it has no attachments or they have been claimed. Otherwise the player
    // gets a toast and no request is sent.
    if (mail->AnnexList.empty() || mail->RewardIsReceive) {
        SendForMail(BS_DeleteMail, selectMail);
    } else {
        ShowSadToast("不能删除未领取附件的邮件");
    }
}

void MailViewControl::ExitClick() {
    SendAnalyticsEvent("Mailboxicon_Close");
    // With the detail open, the first Exit returns to the list and the next one leaves the screen.
    if (detialIsShow) {
        CloseDetail();
    } else {
        CloseScreen();
    }
}

}  // namespace marlune
