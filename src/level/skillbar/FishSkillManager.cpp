/*
 * Opens and closes the skill bar for a level and follows its releases by message. The begin and
 * over messages from the bar's control switch a flag and a mask together, and GameSettlement sends
 * the message that takes the bar's clicks away.
 */
#include "level/skillbar/FishSkillManager.h"

#include "core/Messaging.h"
#include "level/CurrentLevel.h"

namespace marlune {

struct FishSkillManager::BindProcesser : Receiver<FishSkillManager> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Use_Fish_Skill_Begin_Msg, ReceiveSkillBegun),
            BIND_TO_MESSAGE(GameMessageDefine::Use_Fish_Skill_Sucess_Over_Msg, ReceiveSkillOver),
        };
    }
    void ReceiveSkillBegun(const Message& msg) {
        LogLevelMessage(msg);
        owner->SetUsingSkill(true);
    }
    void ReceiveSkillOver(const Message& msg) {
        LogLevelMessage(msg);
        owner->SetUsingSkill(false);
    }
};

void FishSkillManager::OnInit(int) {
    m_FishSkillMask = Object().Child("SkillMask");
    // Needs the mask found above, and clears what an earlier level may have left.
    SetUsingSkill(false);
    m_Binding.Bind<BindProcesser>(*this);
}

void FishSkillManager::GameSettlement() const {
    PostToClient(GameMessageDefine::Game_Fish_Skill_Over_Msg);
}

// Closing the bar ends a release without a word, which would leave the tank dark.
void FishSkillManager::GameOver() {
    m_FishActiveSkillView.Close();
    // With the bar closed no over message will follow, so the state is reset by hand below.
    m_Binding.Unbind();
    SetUsingSkill(false);
}

void FishSkillManager::SetUsingSkill(bool isUsing) {
    m_IsUsingSkill = isUsing;
    m_FishSkillMask->SetActive(isUsing);
}

}  // namespace marlune
