#include "core/ads/BaseAdSdk.h"

#include "core/log/QXDebug.h"

namespace marlune {

void BaseAdSdk::showAd(AdPlayType adPlayType, AdCallback callback) {
    m_AdPlayType = adPlayType;
    callBack = std::move(callback);
    QXDebug::Log("Showing an ad of the format " + EnumName(adPlayType));
    showAd();
}

void BaseAdSdk::Report(AdResultType outcome) const {
    // A copy, because the callback may ask for the next ad and so replace itself.
    if (const AdCallback callback = callBack) {
        callback(outcome);
    }
}

}  // namespace marlune
