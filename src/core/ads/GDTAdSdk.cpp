/*
 * Asks the host application by function name for readiness and for the show, and turns the text it
 * sends back into an outcome.
 */
#include "core/ads/GDTAdSdk.h"

#include "core/ads/AdManager.h"

namespace marlune {

bool GDTAdSdk::isReady(AdPlayType type) const {
    // Other formats are refused without asking the host.
    return type == AdPlayType::Reward && AdManager::sendToAndroidBool("IsReadyGDTRewardVideo", "");
}

void GDTAdSdk::androidEventBack(const std::string& dataStr) {
    const std::optional<int> outcome = DescribeEnum(AdResultType{}).ValueOf(dataStr);
    Report(outcome ? static_cast<AdResultType>(*outcome) : AdResultType::failed);
}

void GDTAdSdk::showAd() {
    AdManager::sendToAndroid("ShowGDTAds", "");
}

}  // namespace marlune
