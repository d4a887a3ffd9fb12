// Fills the top bar from the level's rules, and keeps it up to date from the event hub and the board's score.
#pragma once

#include "core/ui/ScreenSlot.h"
#include "core/ui/ViewBaseControl.h"
#include "data/DataEnums.h"
#include "level/topbar/IGameInfoView.h"

namespace marlune {

class GameInfoViewControl : public ViewBaseControl<IGameInfoView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    void onViewControlEnable() override;
    void onViewShowComplete() override;
    void onViewControlUpdate() override;
    void onViewControlDisable() override;

    void ShowCondition(AllEnum::GameConditionType type, int number);
    void ShowScore(int score) { View().UpdateSorcesText(score); }
    void CountCollected(AllEnum::GameCollectElement element, Vec3 position);
    void AskToExit();

    // The targets, and how many of each are missing.
    Pictures appEntitySpriteArr;
    std::vector<AllEnum::GameCollectElement> appEntityIdNumArr;
    std::vector<int> appEntityNumArr;
    AllEnum::GameConditionType m_GameConditionType{};
    // The level is about collecting.
    bool m_IsAppointEntity = false;
    ScreenSlot m_ExitDialog{ScreenFolder::kGame, UIViewName::UIVN_GAME_EXIT_CURRENT_LEVEL};
};

}  // namespace marlune
