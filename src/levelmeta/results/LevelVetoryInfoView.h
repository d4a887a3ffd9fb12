// The widgets of the screen after a won level. Once it is fully shown the stars hop and confetti flies.
#pragma once

#include "core/ui/ViewBase.h"
#include "engine/tween/Tween.h"
#include "levelmeta/results/ILevelVetoryInfoView.h"

namespace marlune {

class LevelVetoryInfoView : public ViewBase<ILevelVetoryInfoView> {
public:
    void SetValue(int levelNum, const PropBaseInfo* propBaseInfo, int score, int star, int gold, int crystal,
                  int energy, int num) override;
    void SetButtonActive(bool active) override;
    bool GetButtonActive() const override;
    void ShowFishButtons(bool shown) override;

    void OnShowComplete() override;
    // Forgets a piece of confetti that is about to go.
    void DestroySettlementItem(SceneObject& item);

private:
    // In world units: how far confetti flies along each axis, and a star's hop.
    static constexpr float dis = 28;
    static constexpr Vec3 starPos{0, 1, 0};

    void onViewAwake() override;
    void onViewEnable() override;
    void onViewUpdate() override;
    void onViewDisable() override;
    void ShowScales(const PropBaseInfo* scales, int count);
    SceneObject& EarnedStar(int index) const;
    void StarMove();
    void FishMove();
    void ThrowConfetti();

    Ref<SceneObject> m_InfoPanel;
    Ref<SceneObject> m_RewardIcon;
    Ref<SceneObject> m_Go;
    Ref<Button> m_FishTank;
    Ref<Button> m_Sell;

    std::vector<Ref<SceneObject>> settlementList;
    bool settlementFly = false;
    int starMoveNum = 0;
    // Where the three earned stars rest, in the world.
    Vec3 starPos1{0};
    Vec3 starPos2{0};
    Vec3 starPos3{0};
    // Whether the reward icon bobs, and the place that it rests at.
    bool isHaveFish = false;
    Sequence fishMoveSequence;
    Vec2 fishPos{0};
};

}  // namespace marlune
