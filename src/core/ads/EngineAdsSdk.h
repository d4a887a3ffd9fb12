// The wrapper around the engine's video-ad service, from which every ad of the game comes.
#pragma once

#include "core/ads/BaseAdSdk.h"
#include "engine/device/VideoAds.h"

namespace marlune {

class EngineAdsSdk final : public BaseAdSdk {
public:
    // The ids below have their values before this body runs, which OnInit relies on. A virtual
    // call in a constructor reaches this class's own version.
    EngineAdsSdk() { OnInit(); }

    using BaseAdSdk::showAd;
    bool isReady(AdPlayType type) const override;
    void OnInit() override;
    bool LoadAd() override;

private:
    // Relies on the public showAd having set m_AdPlayType. Declaring this override hides that
    // two-argument overload, which the using-declaration above brings back.
    void showAd() override;
    bool RewardedIsReady() const { return VideoAds::IsReady(rewoardedId); }
    bool InsertIsReady() const { return VideoAds::IsReady(insertId); }
    void LoadRewardAd() const { LoadPlacement(rewoardedId); }
    void LoadInsertAd() const { LoadPlacement(insertId); }
    void ShowRewardAd() const { ShowPlacement(rewoardedId); }
    void ShowInsertAd() const { ShowPlacement(insertId); }
    static void LoadPlacement(const std::string& placementId);
    static void ShowPlacement(const std::string& placementId);

    void OnAdsReady(const std::string& placementId);
    void OnAdsDidError(const std::string& message);
    void OnAdsDidStart(const std::string& placementId);
    void OnAdsDidFinish(const std::string& placementId, VideoAdResult result);

    std::string platform_id_android = "marlune-android";
    std::string platform_id_ios = "marlune-ios";
    // Besides loading and showing, this id decides whether a finished ad pays: OnAdsDidFinish
    // compares the reported placement with it.
    std::string rewoardedId = "reward-clip";
    std::string insertId = "interval-clip";
    bool testMode = false;
};

}  // namespace marlune
