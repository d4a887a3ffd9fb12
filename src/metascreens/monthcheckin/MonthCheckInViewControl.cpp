/*
 * Runs the monthly check-in from two stored records and a chain of server replies. Showing the
 * screen fills the calendar and slots from the records, then asks for the month's state; that
 * reply marks today and leads to the request for the slots' states. The slot reply sets the bar
 * and fills monthValueList, whose ids a later make-up or slot claim sends back. Signing, making up
 * and claiming each have their own reply handler, which updates just the widgets concerned.
 */
#include "metascreens/monthcheckin/MonthCheckInViewControl.h"

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/bus/MessageLog.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "metascreens/checkin/SignedDays.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

using namespace ProtocolMessageDefine;

constexpr int kFailed = 0;
constexpr int kSignedToday = 2;
// These are the values of IsReceive in the slot reply, so claimed (1) comes before claimable (2).
// Reordering them would swap the two looks.
enum SlotState { kLocked, kClaimed, kClaimable };

// Indexed by slot number minus 1.
constexpr const char* kSlotEvents[] = {"Sign4month_10", "Sign4month_20", "Sign4month_30"};
constexpr ResultToast kStatusResults[] = {{kFailed, "月签到状态请求失败"}};
constexpr ResultToast kSignResults[] = {{kFailed, "签到失败"}};
constexpr ResultToast kMakeUpResults[] = {
    {1, "补签成功"},
    {2, "补签失败，玩家无该月数据"},
    {3, "补签失败，本月已签完"},
    {4, "补签失败，今日补签过"},
    {5, "补签失败，钻石不足"},
};

std::shared_ptr<Picture> IconOf(const ShowItemInfo& reward) {
    std::shared_ptr<Picture> icon;
    // The picture comes back through the argument; the return value is not used here.
    reward.GetItemSprite(icon);
    return icon;
}

}  // namespace

struct MonthCheckInViewControl::BindProcesser : Receiver<MonthCheckInViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(BS_CheckMonthCheckIn, ReceiveMessageCheckMonthCheckIn),
            BIND_TO_MESSAGE(BS_CheckMonthValueCheckIn, ReceiveMessageCheckMonthValueCheckIn),
            BIND_TO_MESSAGE(BS_MonthCheckIn, ReceiveMessageMonthCheckIn),
            BIND_TO_MESSAGE(BS_MonthValueCheckIn, ReceiveMessageMonthValueCheckIn),
            BIND_TO_MESSAGE(BS_MakeUpMonthCheckIn, ReceiveMessageMakeUpMounthCheckIn),
        };
    }

    void ReceiveMessageCheckMonthCheckIn(const Message& msg) {
        LogMessageReceived(msg);
        // A message without a payload ends the chain here: nothing is marked and the slots are not
        // requested.
        if (!msg.obj) {
            return;
        }
        const int result = ResultOf(msg);
        // A failed status closes the screen by the same path as a tap on Exit, and the slots are
        // not requested.
        if (result == kFailed) {
            ToastResult(msg, kStatusResults);
            owner->ExitClick();
            return;
        }
        if (result == kResultSuccess || result == kSignedToday) {
            owner->MarkToday(msg.Reply().Get<int>("_signInNum"), result == kSignedToday);
        }
        SendToBranchServer(BS_CheckMonthValueCheckIn, {}, Waiting::Shown);
    }

    void ReceiveMessageCheckMonthValueCheckIn(const Message& msg) {
        LogMessageReceived(msg);
        if (ResultOf(msg) == kResultSuccess) {
            // Measured against the thresholds that InitCheckInInfo has passed to the view.
            owner->View().SetCheckInValue(msg.Reply().Get<int>("_signInNum"));
            owner->SetMonthValueStatus(msg.Reply().Get<RecordList>("Children_1"));
        }
    }

    void ReceiveMessageMonthCheckIn(const Message& msg) {
        LogMessageReceived(msg);
        if (ToastResult(msg, kSignResults)) {
            QXDebug::Log("成功签到");
            // The count is under "_signInNumber" here, but under "_signInNum" in the two status
            // replies.
            const int daysSigned = msg.Reply().Get<int>("_signInNumber");
            owner->View().SetGridInfo(LastSignedDay(daysSigned));
            owner->View().SetCheckInValue(daysSigned);
        } else if (ResultOf(msg) == kSignedToday) {
            QXDebug::Log("已签到");
        }
    }

    void ReceiveMessageMonthValueCheckIn(const Message& msg) {
        LogMessageReceived(msg);
        if (ResultOf(msg) == kResultSuccess) {
            // The slot is not read from the reply: index was set by ReceiveCheckInValue just
            // before it sent the claim.
            owner->View().SetItemInfo(owner->index, true, true);
        }
    }

    void ReceiveMessageMakeUpMounthCheckIn(const Message& msg) {
        LogMessageReceived(msg);
        // When ToastResult returns true the button goes off, and a result of 0 turns it on. Other
        // results leave it as it was.
        if (ToastResult(msg, kMakeUpResults, "补签失败")) {
            owner->View().SetMakeUpStatus(false);
        } else if (ResultOf(msg) == kFailed) {
            owner->View().SetMakeUpStatus(true);
        }
    }
};

void MonthCheckInViewControl::onViewControlAwake() {
    View().ButtonAddAction("CheckIn", [this] { CheckIn(); });
    View().ButtonAddAction("Exit", [this] { ExitClick(); });
    View().ButtonAddAction("MakeUp", [this] { MakeUpClick(); });
}

void MonthCheckInViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    UpdatePanel();
}

void MonthCheckInViewControl::UpdatePanel() {
    QXDebug::Log("更新月签到面板信息");
    // The cells must exist before the reply marks today: marking walks over existing cells, and
    // repeating it with the same day and state is skipped, so cells added later would stay
    // unmarked.
    InitCheckInInfo();
    SetMonthStatus();
}

void MonthCheckInViewControl::InitCheckInInfo() {
    const MonthCheckInRecord& month = PlayerprefsMg::Require(PlayerprefsStr::MONTH_CHENK_IN_INFO);
    for (int day = 0; day < std::ssize(month.ShowItemInfoList); ++day) {
        const ShowItemInfo& reward = month.ShowItemInfoList[day];
        View().SetGridInfo(day, IconOf(reward), "+" + std::to_string(reward.Number));
    }
    View().SetMakeUpStatus(month.CanMakeUp);
    View().SetMakeUpInfo(month.Crystal, IMonthCheckInView::kKeepCurrencyIcon);

    const MonthCheckInValueRecord& slots = PlayerprefsMg::Require(PlayerprefsStr::MONTH_CHENK_IN_VALUE_INFO);
    View().SetCheckIn(slots.CheckInDayList);
    // The three lists run in parallel: entry i gives a slot's number, the days it needs and its
    // reward. A shorter day or reward list makes at() throw.
    for (std::size_t i = 0; i < slots.CheckInValueList.size(); ++i) {
        const int slot = slots.CheckInValueList[i];
        View().SetItemInfo(slot, std::to_string(slots.CheckInDayList.at(i)) + "天",
                           IconOf(slots.ShowItemInfoList.at(i)), [this, slot] { ReceiveCheckInValue(slot); });
    }
}

void MonthCheckInViewControl::SetMonthStatus() {
    SendToBranchServer(BS_CheckMonthCheckIn, {}, Waiting::Shown);
}

void MonthCheckInViewControl::MarkToday(int daysSigned, bool isSignedToday) {
    // A signed today takes two calls: the first sorts the other cells into past and coming but
    // draws today as open, and the second gives it the signed look. The action can be null because
    // the first call binds one only to an unsigned day.
    if (isSignedToday) {
        const int today = LastSignedDay(daysSigned);
        View().SetGridInfo(today, true, nullptr);
        View().SetGridInfo(today);
    } else {
        // The count of signed days is also the zero-based position of the next one: after 5 days,
        // cell 5 is today and reads 6.
        View().SetGridInfo(daysSigned, false, [this] { CheckIn(); });
    }
}

void MonthCheckInViewControl::SetMonthValueStatus(const RecordList& list) {
    monthValueList = list;
    for (int i = 0; i < std::ssize(list); ++i) {
        // Row 0 is slot 1. State 0 gives (false, false), 1 gives (true, true) and 2 gives (true,
        // false). A value outside that range leaves the slot as it is.
        if (const int state = list[i].Get<int>("IsReceive"); state >= kLocked && state <= kClaimable) {
            View().SetItemInfo(i + 1, state != kLocked, state == kClaimed);
        }
    }
}

// Reached both from the button and from a tap on today's cell.
void MonthCheckInViewControl::CheckIn() {
    SendAnalyticsEvent("Sign4month_Obtained");
    QXDebug::Log("月签到");
    SendToBranchServer(BS_MonthCheckIn, {}, Waiting::Shown);
}

void MonthCheckInViewControl::MakeUpClick() {
    // The SignId comes from the first slot row, so until a slot reply has brought rows there is
    // nothing to send.
    if (monthValueList.empty()) {
        return;
    }
    SendAnalyticsEvent("Sign4month_Cop");
    QXDebug::Log("补签");
    SendToBranchServer(BS_MakeUpMonthCheckIn, {{"SignId", monthValueList.front()["SignId"]}}, Waiting::Shown);
}

// The view binds only the slots that it has.
void MonthCheckInViewControl::ReceiveCheckInValue(int slot) {
    // Slots count from 1 and rows from 0, so slot 3 uses row 2. A slot beyond the rows received,
    // as before the first slot reply, sends nothing.
    if (slot > std::ssize(monthValueList)) {
        return;
    }
    index = slot;
    const ActionResult& status = monthValueList[slot - 1];
    SendAnalyticsEvent(kSlotEvents[slot - 1]);
    SendToBranchServer(BS_MonthValueCheckIn, {{"SpId", status["SpId"]}, {"SignId", status["SignId"]}}, Waiting::Shown);
}

void MonthCheckInViewControl::ExitClick() {
    SendAnalyticsEvent("Sign4month_Close");
    QXDebug::Log("退出月签到");
    CloseScreen();
}

}  // namespace marlune
