/*
 * Drives the engine's video-ad service through two placements, one for rewarded ads and one for
 * interstitials. OnInit subscribes to the service's events, starts it and requests both ads. The
 * outcome of a show comes back later through OnAdsDidFinish, which passes it by way of Report to
 * the callback given to showAd. Readiness is not stored here but asked of the service each time.
 */
#include "core/ads/EngineAdsSdk.h"

#include "core/log/QXDebug.h"

namespace marlune {

bool EngineAdsSdk::isReady(AdPlayType type) const {
    return type == AdPlayType::Reward ? RewardedIsReady() : InsertIsReady();
}

void EngineAdsSdk::OnInit() {
    VideoAdEvents& events = VideoAds::Events();
    // The handlers go on before Initialize, so that an event raised while the service starts is
    // not missed.
    events.ready.Add(this, &EngineAdsSdk::OnAdsReady);
    events.error.Add(this, &EngineAdsSdk::OnAdsDidError);
    events.started.Add(this, &EngineAdsSdk::OnAdsDidStart);
    events.finished.Add(this, &EngineAdsSdk::OnAdsDidFinish);

    QXDebug::Log("Starting the video-ad service");
    VideoAds::Initialize(platform_id_android, testMode);
    LoadRewardAd();
    LoadInsertAd();
}

bool EngineAdsSdk::LoadAd() {
    LoadRewardAd();
    // True says that the request was made, not that an ad has arrived.
    return true;
}

void EngineAdsSdk::showAd() {
    if (m_AdPlayType == AdPlayType::Insert) {
        ShowInsertAd();
    } else if (m_AdPlayType == AdPlayType::Reward) {
        ShowRewardAd();
    }
}

void EngineAdsSdk::LoadPlacement(const std::string& placementId) {
    VideoAds::Load(placementId);
    QXDebug::Log("Loading the ad " + placementId);
}

void EngineAdsSdk::ShowPlacement(const std::string& placementId) {
    // When the placement is not ready, nothing is shown and Report is not called.
    if (VideoAds::IsReady(placementId)) {
        VideoAds::Show(placementId);
        QXDebug::Log("Showing the ad " + placementId);
    }
}

void EngineAdsSdk::OnAdsReady(const std::string& placementId) {
    if (placementId == rewoardedId) {
        QXDebug::Log("Ready: the ad " + placementId);
        m_LoadAdFail = false;
    }
}

void EngineAdsSdk::OnAdsDidError(const std::string& message) {
    QXDebug::Log("The video-ad service reports: " + message);
    // The service gives a message but no placement, so an error of either ad sets the flag.
    m_LoadAdFail = true;
}

void EngineAdsSdk::OnAdsDidStart(const std::string& placementId) {
    QXDebug::Log("Started: the ad " + placementId);
}

void EngineAdsSdk::OnAdsDidFinish(const std::string& placementId, VideoAdResult result) {
    QXDebug::Log("An ad ended: " + EnumName(result));
    switch (result) {
        case VideoAdResult::Failed:
            QXDebug::Warning("Failed: the ad " + placementId);
            Report(AdResultType::failed);
            break;
        case VideoAdResult::Skipped:
            QXDebug::Log("Skipped: the ad " + placementId);
            Report(AdResultType::close);
            break;
        case VideoAdResult::Finished:
            // Only the rewarded placement can earn: a finished "reward-clip" reports reward, a
            // finished "interval-clip" reports close.
            Report(placementId == rewoardedId ? AdResultType::reward : AdResultType::close);
            break;
    }
}

}  // namespace marlune
