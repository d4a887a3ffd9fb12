// The widgets of a level's top bar.
#pragma once

#include <array>

#include "core/ui/ViewBase.h"
#include "level/topbar/IGameInfoView.h"

namespace marlune {

class GameInfoView : public ViewBase<IGameInfoView> {
public:
    void InitConditionItemDisplay(const Pictures& pictures, const std::vector<int>& counts) override;
    void UpdateMovesText(int moves) override;
    void UpdateTimeText(int seconds) override;
    void UpdateSorcesText(int score) override;
    void UpdateConditionItem(int index, int count) override;
    Vec3 GetConditionItemPos(int index) override;
    SceneObject& GetConditionItemTransfrom(int index) override;
    void SetExitBtnOnClick(Action handler) override;
    void InitStarDisplay(int first, int second, int third) override;
    void OpenConditionHimt() override;
    Vec3 GetMovesOrTimeTxtPos() override;

private:
    // With this many moves or fewer, their number pulses.
    static constexpr int m_MinMoveTip = 3;
    static constexpr Vec3 m_ImageBeginSize{1, 1, 1};
    static constexpr float m_ImageNewSize = 1.3f;

    void onViewAwake() override;
    void onViewEnable() override { StopPulse(); }
    void onViewUpdate() override;

    void StopPulse();
    void ShowStars(int stars) const;
    Routine ConditionHimtEff();

    Ref<Text> Txt_Moves;
    Ref<Text> Txt_Scores;
    Ref<Image> Img_StarProcess;
    Ref<SceneObject> m_StarMarks;
    TargetSlots Tf_GameCondition;
    // Where the hint found each target body, to take it back there.
    std::vector<Vec3> m_HintRestPositions;
    // A hint cut short leaves the bodies away from their places, so the next one keeps the places it remembered.
    bool m_HintDisplaced = false;
    int m_FisrstStarScore = 0;
    int m_SecondStarScore = 0;
    int m_ThirdStarScore = 0;

    bool m_IsMoveTipFlag = false;
    // True while the number grows.
    bool m_DeltaDir = true;
    // Seconds since the pulse last turned.
    float m_FontSizeSpeed = 0;
};

}  // namespace marlune
