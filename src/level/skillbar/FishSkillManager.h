// Opens and closes a level's skill bar, and darkens the tank while a skill runs.
#pragma once

#include "core/SingletonComponent.h"
#include "core/bus/Receiver.h"
#include "core/ui/ScreenSlot.h"

namespace marlune {

class FishSkillManager : public SingletonComponent<FishSkillManager> {
public:
    void OnInit(int levelId);
    void GamePrepare() { m_FishActiveSkillView.Show(); }
    // From here on the bar takes no taps; a release that is under way runs to its end.
    void GameSettlement() const;
    void GameOver();

    bool IsUsingSkill() const { return m_IsUsingSkill; }

private:
    struct BindProcesser;

    void SetUsingSkill(bool isUsing);

    ScreenSlot m_FishActiveSkillView{ScreenFolder::kGame, UIViewName::UIVN_GAME_GAME_FISH_SKILL_VIEW};
    Ref<SceneObject> m_FishSkillMask;
    bool m_IsUsingSkill = false;
    MessageBinding m_Binding;
};

}  // namespace marlune
