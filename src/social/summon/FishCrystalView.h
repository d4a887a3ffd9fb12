// The three pools on a carousel, the draw buttons of the one in the middle, and three overlays: its rules, a preview of
// the rewards and the result of a draw. FishCrystalCarousel.cpp has the carousel, FishCrystalOverlays.cpp the overlays.
#pragma once

#include "core/ui/ViewBase.h"
#include "data/player/UserInfo.h"
#include "social/summon/IFishCrystalView.h"

namespace marlune {

class FishCrystalView : public ViewBase<IFishCrystalView> {
public:
    void EventAddAction(const std::string& name, PoolAction action) override;
    int GetFishCrystalCallType() const override { return fishCrystal; }
    void SwitchFishCrystalByName(AllEnum::FishCrystal pool) override;
    void SetCallInfo(int pool, const std::string& name, int singlePrice, int tenPrice, const std::string& ruleText,
                     TimeSpan time) override;
    bool GetIsFree() const override { return isFree; }
    void CreateRewardItem(const std::vector<RewardInfo>& rewards) override;
    void ShowResultInfo(const std::vector<RewardInfo>& rewards) override;
    void SetFriendNum(int points) override;
    void UpdateAdNum() override;

protected:
    void onViewAwake() override;
    void onViewDisable() override;

private:
    void OnClick(std::string_view path, void (FishCrystalView::*action)());
    Routine CountDownToFreeDraw(TimeSpan time);
    void SetTime(TimeSpan time);

    void WireCarousel();
    SceneObject& ItemIn(const std::string& slot) const;
    int PoolInMiddle() const;
    void SetIsCrystalComplete(bool isComplete);
    // With `next` the ring turns to the right, so that the left pool comes into the middle.
    void SwitchFishCrystalRight(bool next);
    void BringLeftPoolIn() { SwitchFishCrystalRight(true); }
    void BringRightPoolIn() { SwitchFishCrystalRight(false); }
    void FinishRotation();

    void WireOverlays();
    void ShowBackgroundEffect(bool isShown) const;
    void ShowRuleMask();
    void HideRuleMask();
    void ShowTipInfo();
    void HideTipInfo();
    void SwitchShowReword(int pool, bool isOn) const;
    Routine Reveal(std::vector<Ref<SceneObject>> sections);
    Routine PlayBurst(std::vector<RewardInfo> rewards);
    void SetBursting(bool isBursting) const;
    void ReceiveResult();

    int fishCrystal = 0;
    // The carousel is at rest.
    bool isCrystalComplete = true;
    bool isFree = false;
    RoutineHandle er_Free;
    RoutineHandle m_Reveal;
    // Where the last drag began.
    Vec2 v2_BG{0};
    PoolAction action_SwitchFishCrystal;
    PoolAction action_SwitchReward;
};

}  // namespace marlune
