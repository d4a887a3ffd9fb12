/*
 * Carries a reward between handlers in two fields: loading clears them, earning sets them, and
 * closing forwards them unless the type is None (0), leaving them set until the next load.
 */
#include "core/ads/DefaultAdHandler.h"

#include "core/ads/AdManager.h"
#include "core/log/QXDebug.h"

namespace marlune {

void DefaultAdHandler::HandleOnAdLoaded() {
    IsReward = false;
    adRewardType = AdRewardType::None;
}

void DefaultAdHandler::HandleOnAdClosed() {
    QXDebug::Log("广告关闭");
    if (IsReward && adRewardType != AdRewardType::None) {
        QXDebug::Log("等待广告奖励");
        AdManager::Instance().RewardUser(IsReward, adRewardType);
    }
}

void DefaultAdHandler::HandleUserEarnedReward(int rewardType) {
    IsReward = true;
    adRewardType = rewardType;
}

}  // namespace marlune
