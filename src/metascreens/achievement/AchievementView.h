// The widgets of the medal banner. It tells AchievementManager when a show has ended, and when it is closed.
#pragma once

#include "core/ui/ViewBase.h"
#include "engine/tween/Tween.h"
#include "metascreens/achievement/IAchievementView.h"

namespace marlune {

class AchievementView : public ViewBase<IAchievementView> {
public:
    void SetAchievementInfo(std::shared_ptr<Picture> icon, const std::string& name) override;

private:
    void onViewAwake() override;
    void onViewEnable() override { go_Panel->SetActive(false); }
    void onViewDisable() override;
    void ShowView();
    void HideView();

    Ref<SceneObject> go_Panel;
    Tween m_Show;
};

}  // namespace marlune
