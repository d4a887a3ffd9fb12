// The widgets of the continue offer.
#pragma once

#include "core/ui/ViewBase.h"
#include "level/continueoffer/IMovesOverView.h"

namespace marlune {

// Keeps no rules of its own: onViewAwake attaches MovesOverViewControl, which supplies the content
// and the handlers.
class MovesOverView : public ViewBase<IMovesOverView> {
public:
    void InitConditionItemDisplay(const Pictures& pictures, const std::vector<int>& counts) override;
    void SetLevelType(bool isSpecialReward) override;
    void SetAllowance(AllEnum::GameConditionType type, int forAd, int forDiamonds) override;
    void SetExitBtnOnClick(Action handler) override;
    void SetContinueBtn(bool hidesAds, bool hidesDiamond) override;
    void SetAdsBtnOnClick(Action handler) override;
    void SetDiamondBtnOnClick(Action handler) override;

private:
    void onViewAwake() override;

    Ref<SceneObject> m_Title;
    // Each offer's root, above its button, gain text and icon. Not to be used before onViewAwake
    // has set them.
    Ref<SceneObject> m_Ads;
    Ref<SceneObject> m_Diamond;
    // Has no slots to fill until onViewAwake hands it GameTarget.
    TargetSlots m_GameTarget;
};

}  // namespace marlune
