/*
 * Looks up the posted medal id in the player's diary data and hands the medal's name to the
 * banner. It listens from the moment the view is enabled.
 */
#include "metascreens/achievement/AchievementViewControl.h"

#include "core/bus/MessageLog.h"
#include "core/log/QXDebug.h"
#include "data/player/UserDataRoot.h"
#include "metascreens/achievement/AchievementManager.h"

namespace marlune {

struct AchievementViewControl::BindProcesser : Receiver<AchievementViewControl> {
    HandlerTable Handlers() override {
        return {BIND_TO_MESSAGE(GameMessageDefine::Show_Achievement_Id_Msg, ReceiveMessageShowAchievementIdMsg)};
    }

    void ReceiveMessageShowAchievementIdMsg(const Message& msg) {
        LogMessageReceived(msg);
        owner->SetAchievementInfo(msg.arg1);
    }
};

void AchievementViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
}

void AchievementViewControl::SetAchievementInfo(int id) {
    QXDebug::Log("展示成就id：" + std::to_string(id));
    if (const auto medal = UserDataRoot::Instance().GetUserAllDiaryData().GetUserAchievementInfo(id)) {
        View().SetAchievementInfo(nullptr, medal->Name);
    } else {
        // Without a record no banner runs, so nothing else would raise the flag. Raising it here
        // lets the manager go on to the next medal.
        AchievementManager::Instance().SetAchievementShowComplete(true);
    }
}

}  // namespace marlune
