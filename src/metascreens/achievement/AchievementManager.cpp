/*
 * Takes medal ids from a server message into a queue, and a single routine posts them one by one
 * to the client's bus. After each post the routine waits for achievementShowComplete, which the
 * banner's side raises. isShowwing tells whether that routine runs, and so whether new ids join
 * its queue or start a new show.
 */
#include "metascreens/achievement/AchievementManager.h"

#include "core/Messaging.h"
#include "core/bus/MessageLog.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

constexpr double kSecondsBetweenBanners = 0.02;

}  // namespace

struct AchievementManager::BindProcesser : Receiver<AchievementManager> {
    HandlerTable Handlers() override {
        return {BIND_TO_MESSAGE(ProtocolMessageDefine::BS_ShowAchievement, ReceiveMessageShowAchievement)};
    }

    void ReceiveMessageShowAchievement(const Message& msg) {
        LogMessageReceived(msg);
        if (ResultOf(msg) != kResultSuccess) {
            return;
        }
        std::vector<int> medals;
        for (const ActionResult& medal : msg.Reply().Get<RecordList>("Children_1")) {
            medals.push_back(medal.Get<int>("MedalId"));
        }
        owner->AddAchievementList(medals);
    }
};

void AchievementManager::AddAchievementList(const std::vector<int>& tempList) {
    // The running loop reads the queue until it is empty, so ids added here are shown in the same
    // run.
    if (isShowwing) {
        achievementList.insert(achievementList.end(), tempList.begin(), tempList.end());
        return;
    }
    OpenView();
    achievementList.assign(tempList.begin(), tempList.end());
    isShowwing = true;
    m_Showing = StartRoutine(ShowAchievement());
}

void AchievementManager::Reset() {
    m_Showing.Stop();
    achievementList.clear();
    isShowwing = false;
    achievementShowComplete = true;
}

void AchievementManager::OnActivated() {
    m_Binding.Bind<BindProcesser>(*this);
}

void AchievementManager::OpenView() {
    QXDebug::Log("打开成就获取面板");
    go_View.Show();
}

void AchievementManager::CloseView() {
    QXDebug::Log("关闭成就获取面板");
    go_View.Close();
}

Routine AchievementManager::ShowAchievement() {
    // An empty list still opens the view. This one frame lets ids that arrive meanwhile join
    // before the loop finds nothing and the view closes.
    if (achievementList.empty()) {
        co_await NextFrame();
    }
    while (!achievementList.empty()) {
        co_await WaitSeconds(kSecondsBetweenBanners);
        // Lowered before the post, because a receiver without a record for the id raises it at
        // once. Lowered afterwards, it could wipe out that answer and the wait would not end.
        achievementShowComplete = false;
        PostToClient(GameMessageDefine::Show_Achievement_Id_Msg, achievementList.front());
        co_await WaitUntil([this] { return achievementShowComplete; });
        achievementList.pop_front();
    }
    isShowwing = false;
    CloseView();
}

}  // namespace marlune
