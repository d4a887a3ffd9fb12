/*
 * Enabling the screen fills in the rewards and then asks the server about today. The answer either
 * paints today as signed or opens it for a tap, and the tap sends the sign request whose reply
 * repaints the cells. Both replies carry SignInNum but count it differently, so each handler turns
 * it into a cell index in its own way.
 */
#include "metascreens/checkin/CheckInViewControl.h"

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/bus/MessageLog.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "metascreens/checkin/SignedDays.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

constexpr int kSignedToday = 2;

}  // namespace

struct CheckInViewControl::BindProcesser : Receiver<CheckInViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(ProtocolMessageDefine::BS_CheckCheckIn, ReceiveMessageCheckCheckIn),
            BIND_TO_MESSAGE(ProtocolMessageDefine::BS_CheckIn, ReceiveMessageCheckIn),
        };
    }

    // Here the number is of the days before today.
    void ReceiveMessageCheckCheckIn(const Message& msg) {
        LogMessageReceived(msg);
        if (ResultOf(msg) == kSignedToday) {
            // Three days before today make 3 the index of today's own cell, so cells 0 to 3 are
            // painted as signed.
            owner->View().SetCheckInDay(msg.Reply().Get<int>("SignInNum"), true, nullptr);
        } else if (ResultOf(msg) == kResultSuccess) {
            owner->OpenToday(msg.Reply().Get<int>("SignInNum"));
        }
    }

    // Here it includes today.
    void ReceiveMessageCheckIn(const Message& msg) {
        LogMessageReceived(msg);
        if (ResultOf(msg) == kResultSuccess || ResultOf(msg) == kSignedToday) {
            // A count of 4 with today in it gives index 3, the same cell that the other reply
            // reaches with 3.
            owner->View().SetCheckInDay(LastSignedDay(msg.Reply().Get<int>("SignInNum")), true, nullptr);
        }
    }
};

void CheckInViewControl::onViewControlAwake() {
    View().ButtonAddAction("Exit", [this] { ExitClick(); });
}

void CheckInViewControl::onViewControlEnable() {
    // Bound before the request goes out, so that the reply finds its handler. The rewards come
    // before the request as well, since filling a cell clears the marks that the reply sets.
    m_Binding.Bind<BindProcesser>(*this);
    InitCheckInInfo();
    SendToBranchServer(ProtocolMessageDefine::BS_CheckCheckIn, {}, Waiting::Shown);
}

void CheckInViewControl::InitCheckInInfo() {
    const auto& rewards = PlayerprefsMg::Require(PlayerprefsStr::NEW_PLAYER_CHENK_IN_INFO).ShowItemInfoList;
    for (int index = 0; index < std::ssize(rewards); ++index) {
        std::shared_ptr<Picture> icon;
        rewards[index].GetItemSprite(icon);
        View().SetCheckInInfo(index, icon, rewards[index].Number);
    }
}

void CheckInViewControl::OpenToday(int day) {
    View().SetCheckInDay(day, false, [this] { CheckInClick(); });
    isCheck = false;
}

void CheckInViewControl::CheckInClick() {
    SendAnalyticsEvent("Sign4week_Obtained");
    // Raised on sending and not on the reply, so that a tap followed quickly by Exit sends one
    // request and not two.
    isCheck = true;
    QXDebug::Log("签到");
    SendToBranchServer(ProtocolMessageDefine::BS_CheckIn, {}, Waiting::Shown);
}

// Closing signs for the player, so that no day's reward is lost. The server pays a day only once.
void CheckInViewControl::ExitClick() {
    if (!isCheck) {
        CheckInClick();
    }
    SendAnalyticsEvent("Sign4week_Close");
    CloseScreen();
}

}  // namespace marlune
