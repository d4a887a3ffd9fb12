/*
 * Opens toasts, the waiting panel, the exit dialog, the confirmation and the message box from
 * code, clicks their buttons by path and compares the label texts that result. A recording server
 * takes the place of the branch server, and its requests are read as one string that starts empty
 * again after each reading. Managers are singletons, so the language test destroys its instance to
 * make a new one read the player's setting.
 */
#include "RecordingServer.h"
#include "core/CoreWiring.h"
#include "core/GameConfig.h"
#include "core/GameMain.h"
#include "core/LanguageManager.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/dialogs/confirm/RepeatAffirmanceViewControl.h"
#include "core/dialogs/message/MsgDailogManager.h"
#include "core/overlays/ToastManager.h"
#include "core/overlays/WaitingPanelManager.h"
#include "data/player/UserDataRoot.h"
#include "data/tables/LanguageData.h"
#include "engine/device/Device.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "support/GameRootTest.h"

namespace marlune {
namespace {

using enum AllEnum::LanguageType;

class CommonScreensTest : public GameRootTest {
protected:
    // server is a member and so is built before this body runs, which makes its address available
    // here.
    CommonScreensTest() { GameConfig::BranchServerIP = server.Address(); }

    // Raises the event without a touch, so a button reacts even if another screen covers it.
    static void Click(const std::string& path) { World::Find(path)->Require<Button>().onClick.Raise(); }
    // What the active labels at such a path read, in drawing order.
    static std::string Read(const std::string& path) {
        std::string texts;
        for (const Ref<SceneObject>& label : World::FindAll(path)) {
            texts += label->Require<Text>().GetText();
        }
        return texts;
    }

    RecordingServer server;
    ScreenSlot exitDialog{ScreenFolder::kGame, UIViewName::UIVN_GAME_EXIT_CURRENT_LEVEL};
};

TEST_F(CommonScreensTest, AResendRepeatsTheLastRequestThatLeftButNeverALogin) {
    GameMain& main = GameMain::Instance();
    // With no request sent yet there is nothing to repeat, which still counts as success and sends
    // nothing.
    EXPECT_TRUE(main.resendMessageToServer());
    EXPECT_TRUE(SendAnalyticsEvent("Kept"));
    EXPECT_EQ(server.TakeRequests(), "19801Kept;");

    const ActionParam login{{"MobileType", 1}, {"GameType", 0}, {"ScreenX", 1}, {"ScreenY", 1}};
    EXPECT_TRUE(SendToBranchServer(ProtocolMessageDefine::BS_Login, login, Waiting::Hidden));
    // An empty server type is refused with false, whereas the message number 7 below makes the
    // call throw.
    EXPECT_FALSE(main.sendMessageToServer(MessageFactory::CreateMessage(19801), NetServerType{}));
    EXPECT_ANY_THROW(SendToBranchServer(7, {}, Waiting::Hidden));
    Device::SetNetworkReachable(false);
    EXPECT_FALSE(SendAnalyticsEvent("Offline"));
    EXPECT_EQ(Read("Txt_ToastMessage"), "未链接网络...");
    Device::SetNetworkReachable(true);
    // Of the four attempts only the login got out.
    EXPECT_EQ(server.TakeRequests(), "21004;");

    // Neither the login nor the failed attempts replaced the remembered request.
    EXPECT_TRUE(main.resendMessageToServer());
    EXPECT_EQ(server.TakeRequests(), "19801Kept;");
}

TEST_F(CommonScreensTest, AToastRisesFadesAndGoesAndASixthReplacesTheOldest) {
    ShowSadToast("1");
    const Ref<SceneObject> first = World::Find("Toast(Clone)");
    EXPECT_EQ(first->AnchoredPosition().y, -240);
    RunSeconds(1);
    EXPECT_NEAR(first->AnchoredPosition().y, 0, 0.01f);
    EXPECT_EQ(first->Require<CanvasGroup>().alpha, 1);

    // These make six in all, and the text of the first has to go so that five remain on screen.
    for (const char* text : {"2", "3", "4", "5", "6"}) {
        ShowHappyToast(text);
    }
    // All five were shown in the same frame, so they share one age: still there at 1.9 seconds and
    // gone at 2. The object behind first is read again below although its text has left the
    // screen, so it must outlive the replacement.
    RunSeconds(1.9);
    EXPECT_EQ(Read("Txt_ToastMessage"), "23456");
    // Near its end a toast fades out.
    EXPECT_LT(first->Require<CanvasGroup>().alpha, 0.5f);
    RunSeconds(0.1);
    EXPECT_FALSE(World::Find("Toast(Clone)"));
}

TEST_F(CommonScreensTest, TheWaitingPanelBlocksTouchesAtOnceAndKeepsNoCount) {
    WaitingPanelManager& waiting = WaitingPanelManager::Instance();
    // Closing with nothing open must not count against the shows that follow.
    waiting.CloseWaitingPanel();
    exitDialog.Show();
    waiting.ShowWaitingPanel();
    waiting.ShowWaitingPanel();
    // No frame runs between the show and this lookup, so the panel has to take touches from the
    // first moment, ahead of the open exit dialog.
    const Ref<SceneObject> touched = EventSystem::WidgetsAt({5, 5}).at(0);
    EXPECT_NE(touched->Path().find("WaitingPanel"), std::string::npos);
    // One close ends both shows.
    waiting.CloseWaitingPanel();
    EXPECT_FALSE(World::Find("WaitingPanel(Clone)"));
}

TEST_F(CommonScreensTest, TheExitDialogGivesTheLevelUpOnceHoweverOftenItIsTapped) {
    std::vector<bool> results;
    // The replacement holds a reference to results, so the real function must be put back before
    // the test returns. Keep to EXPECT in between, since a failing ASSERT would leave early and
    // skip that step.
    const auto realGameOver = std::exchange(CoreWiring::gameOver, [&](bool won) { results.push_back(won); });
    exitDialog.Show();
    Click("NoButton");
    // The dialog has been answered, so this tap must neither send an event nor end the level.
    Click("OkButton");
    EXPECT_EQ(server.TakeRequests(), "19801GamePlaying_ExitCancel;");

    exitDialog.Show();
    Click("OkButton");
    Click("OkButton");
    EXPECT_EQ(server.TakeRequests(), "19801GamePlaying_ExitConfirm;");
    EXPECT_EQ(results, std::vector{false});
    CoreWiring::gameOver = realGameOver;
}

TEST_F(CommonScreensTest, TheExitDialogFollowsTheLanguage) {
    // The manager takes the player's language when it is created, so the old one has to go before
    // the setting changes and Instance is called again.
    LanguageManager::Instance().Object().DestroyNow();
    UserDataRoot::Instance().GetUserData().GetUserInfo()->Language = LT_Korean;
    LanguageManager& language = LanguageManager::Instance();
    exitDialog.Show();
    // LT_None is no choice and leaves the language as it was.
    language.SwitchLanguageType(LT_None);
    EXPECT_EQ(language.CurLanguageType(), LT_Korean);
    EXPECT_EQ(Read("Txt_ExitTipTitle"), LanguageData().GetLanguageInfo(LT_Korean)->GameScene_ExitView_TipTitle);

    // An unknown value costs one logged error and falls back to Simplified Chinese. The dialog is
    // already open, so its labels have to change in place.
    language.SwitchLanguageType(static_cast<AllEnum::LanguageType>(9));
    EXPECT_EQ(errors.Take("LanguageData"), 1);
    EXPECT_EQ(language.CurLanguageType(), LT_SimplifiedChinese);
    EXPECT_EQ(Read("Txt_ExitTipMsg"), "退出体 -1哦");
}

TEST_F(CommonScreensTest, TheConfirmationShowsWhatItsRecordAsksAndRunsItsActionOnlyOnOk) {
    const ShowItemInfo oneFish{AllEnum::AssetsType::Fish, 0, 1};
    const ShowItemInfo twoFish{AllEnum::AssetsType::Fish, 0, 2};
    // The expected text joins title, price, count and tip. Two fish at 90 therefore end in 902,
    // two without a price in 02, and a single fish shows no count. The first record sets two flags
    // to show that selling goes before mail, and the last sets none and gets the mail question.
    const std::vector<std::pair<RepeatAffirmanceRecord, std::string>> cases = {
        {{.SellFish = true, .DeleteMail = true, .ShowItemInfoList = oneFish, .Price = 50}, "确定放生这条鱼吗？50"},
        {{.SellFish = true, .ShowItemInfoList = twoFish, .Price = 90}, "确定放生这些鱼吗？902"},
        {{.SellFish = true, .ShowItemInfoList = twoFish, .IsCall = true}, "有鱼正在召唤，确定要放生吗？02"},
        {{.CurrContainFish = true}, "默认鱼缸容量已满，\n是否继续玩关？"},
        {{.DeleteMail = true}, "是否删除所有已读邮件？"},
        {{}, "是否删除所有已读邮件？"},
    };
    // A copy, because the list is const and each record still needs its OkEvent.
    for (auto [record, expected] : cases) {
        int runs = 0;
        record.OkEvent = [&runs] { ++runs; };
        AskForConfirmation(record);
        EXPECT_EQ(Read("Panel/Title") + Read("Frame/Text") + Read("Num/Text") + Read("Panel/Tip"), expected);

        Click(record.SellFish ? "Panel/Ok" : "Panel/Cancel");
        // The dialog has been answered by now: this tap must not run the action again after Ok,
        // nor at all after Cancel.
        Click("Panel/Ok");
        EXPECT_EQ(runs, record.SellFish ? 1 : 0);
        EXPECT_EQ(server.TakeRequests(), "19801Fishrelease_Cancel;");
    }
}

TEST_F(CommonScreensTest, TheMessageBoxShowsOnlyItsOwnButtonsContentAndActions) {
    MsgDailogManager& box = MsgDailogManager::Instance();
    std::string runs;
    const Ref<SceneObject> content = SceneObject::Create("Content");
    const MsgDailogOption withContent{.IsHaveSureBtn = true, .IsHaveMsgEntity = true, .MsgEntity = content};
    box.ShowMsgDailog(
        withContent, [&] { runs += "first"; }, nullptr);
    EXPECT_TRUE(World::Find("MsgContainer/Content") && !World::Find("DefaultMsg"));

    // Shown while the first box is still open, so it has to take over the buttons and drop the
    // earlier action and content.
    box.ShowMsgDailog(
        "再来一次？", [&] { runs += "second"; }, false);
    EXPECT_EQ(Read("DefaultMsg") + Read("Label"), "再来一次？CancelSure");
    Click("Buttons/Sure");
    Click("Buttons/Cancel");
    RunSeconds(1);
    EXPECT_EQ(runs, "second");
    // content was handed over to the box, so it does not outlive it and the reference turns false.
    EXPECT_FALSE(content || World::Find("MsgDailog(Clone)"));
}

}  // namespace
}  // namespace marlune
