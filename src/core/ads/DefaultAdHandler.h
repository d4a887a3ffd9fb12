// A component for networks that report through handlers and not through a wrapper. None of the game's does.
#pragma once

#include "core/ads/AdTypes.h"
#include "engine/scene/Component.h"

namespace marlune {

class BaseAdHandler : public Component {
public:
    virtual void HandleOnAdLoaded() = 0;
    virtual void HandleOnAdFailedToLoad() = 0;
    virtual void HandleOnAdOpening() = 0;
    virtual void HandleAdFailedToShow() = 0;
    virtual void HandleOnAdClosed() = 0;
    virtual void HandleUserEarnedReward(int rewardType) = 0;
    virtual void HandleOnAdLeavingApplication() = 0;
};

// Remembers an earned reward, and tells the ad manager of it when the ad is closed.
class DefaultAdHandler : public BaseAdHandler {
public:
    void HandleOnAdLoaded() override;
    void HandleOnAdFailedToLoad() override {}
    void HandleOnAdOpening() override {}
    void HandleAdFailedToShow() override {}
    void HandleOnAdClosed() override;
    void HandleUserEarnedReward(int rewardType) override;
    void HandleOnAdLeavingApplication() override {}

private:
    bool IsReward = false;
    int adRewardType = AdRewardType::None;
};

}  // namespace marlune
