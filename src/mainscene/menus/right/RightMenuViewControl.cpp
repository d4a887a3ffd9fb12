/*
 * Ties the buttons to their screens and keeps the Mail and Wish dots in step with the player's
 * record. Enabling binds the message handlers and then sets the dots once; later messages set them
 * again from the record, as they carry no state that is used here. The check-in differs from the
 * other buttons, since it sends a request instead of opening a screen.
 */
#include "mainscene/menus/right/RightMenuViewControl.h"

#include "core/AssetsNameStrings.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/bus/MessageLog.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "core/ui/ScreenSlot.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserInfo.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

// The "_type" in the main-scene reply that starts the check-in without a tap.
constexpr int kCheckInDue = 1;

void CountAndOpen(const char* event, const char* screen) {
    SendAnalyticsEvent(event);
    ScreenSlot(ScreenFolder::kMain, screen).Show();
}

}  // namespace

struct RightMenuViewControl::BindProcesser : Receiver<RightMenuViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::All_Mail_Are_Not_New_Msg, ReceiveMessageAllMailAreNorNewMsg),
            BIND_TO_MESSAGE(GameMessageDefine::Update_Main_Scene_Message_Msg, ReceiveMessageUpdateMainSceneMessageMsg),
            BIND_TO_MESSAGE(ProtocolMessageDefine::BS_MainScene, ReceiveMessageMainScene),
        };
    }

    void ReceiveMessageAllMailAreNorNewMsg(const Message& msg) {
        LogMessageReceived(msg);
        // The dot follows the record and is not simply cleared, so it stays if MailMessage is
        // still set.
        owner->View().SetNewByName("Mail", lookup::User()->MailMessage);
    }

    void ReceiveMessageUpdateMainSceneMessageMsg(const Message& msg) {
        LogMessageReceived(msg);
        owner->SetMessage();
    }

    static void ReceiveMessageMainScene(const Message& msg) {
        // A failed reply is dropped here without a toast and leaves the sign-in record as it was.
        if (ResultOf(msg) != kResultSuccess) {
            return;
        }
        // Cleared on every successful reply, whether or not the check-in is due.
        PlayerprefsMg::Set(PlayerprefsStr::TEMP_SIGN_INFO, {.IsFirstLoginEvenyday = false});
        if (msg.Reply().Get<int>("_type") == kCheckInDue) {
            // Takes the same path as a tap, so the "Signicon_Click" event is also sent when the
            // server starts the check-in.
            CheckInClick();
        }
    }
};

void RightMenuViewControl::onViewControlAwake() {
    View().ButtonAddAction("Rank", RankClick);
    View().ButtonAddAction("Wish", WishClick);
    View().ButtonAddAction("Mail", MailClick);
    View().ButtonAddAction("Setting", SettingClick);
    View().ButtonAddAction("CheckIn", CheckInClick);
}

void RightMenuViewControl::RankClick() {
    CountAndOpen("Rankicon_Click", UIViewName::UIVN_MAIN_RankingListView);
}

void RightMenuViewControl::WishClick() {
    CountAndOpen("Wishicon_Click", UIViewName::UIVN_MAIN_FishCrystalView);
}

void RightMenuViewControl::MailClick() {
    CountAndOpen("Mailboxicon_Click", UIViewName::UIVN_MAIM_MailView);
}

void RightMenuViewControl::SettingClick() {
    CountAndOpen("Systemicon_Click", UIViewName::UIVN_MAIM_MacineConfigView);
}

void RightMenuViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    SetMessage();
}

// MailMessage is a stored flag, while CrystalCallMessage() is asked anew on each refresh. The
// other three buttons get no dot from here.
void RightMenuViewControl::SetMessage() const {
    const std::shared_ptr<UserInfo> user = lookup::User();
    View().SetNewByName("Mail", user->MailMessage);
    View().SetNewByName("Wish", user->CrystalCallMessage());
}

// The top menu hears the reply.
void RightMenuViewControl::CheckInClick() {
    QXDebug::Log("进入签到...");
    SendAnalyticsEvent("Signicon_Click");
    SendToBranchServer(ProtocolMessageDefine::BS_CheckInInfoSetting, {}, Waiting::Shown);
}

}  // namespace marlune
