// The wrapper around an ad network's library with rewarded, full-screen and native ads. Closing a video loads the next.
#pragma once

#include <memory>

#include "core/ads/BaseAdSdk.h"
#include "engine/device/AdNetwork.h"

namespace marlune {

class UnionAdSdk final : public BaseAdSdk {
public:
    // Without a client it makes the device's own on first use.
    explicit UnionAdSdk(std::shared_ptr<AdNetwork::AdClient> client = nullptr);

    using BaseAdSdk::showAd;
    bool isReady(AdPlayType type) const override;
    // Runs inside the constructor, so both videos are requested as soon as a wrapper exists.
    void OnInit() override { LoadAd(); }
    bool LoadAd() override;

    void LoadRewardAd();
    void LoadFullScreenVideoAd();
    void LoadNativeNannerAd();
    void LoadNativeIntersititialAd();
    // False means that no ad was loaded and nothing was shown; true that Show was called, not that
    // a reward was earned.
    bool ShowRewardAd();
    void ShowFullScreenVideoAd();
    void ShowNativeNannerAd();
    void ShowNativeIntersititialAd();
    void DisposeAds();

    // In UnionAdListeners.h.
    class RewardVideoAdListener;
    class FullScreenVideoAdListener;
    class NativeAdListener;
    class RewardAdInteractionListener;
    class FullScreenAdInteractionListener;
    class NativeAdInteractionListener;
    class AppDownloadListener;

private:
    // Insert shows the full-screen video, not the native interstitial, which has its own public
    // method.
    void showAd() override;
    AdNetwork::AdClient& AdNative();
    HostObject& GetNativeAdManager();
    void LoadNative(bool isLoaded, const std::string& slotId, AdNetwork::NativeAdType type);
    void ShowNative(const std::shared_ptr<HostObject>& ad, const std::string& method);

    std::shared_ptr<AdNetwork::AdClient> adNative;
    // Null means not ready. RewardVideoAdListener fills it, and closing the video or DisposeAds
    // empties it.
    std::shared_ptr<AdNetwork::VideoAd> rewardAd;
    std::shared_ptr<AdNetwork::VideoAd> fullScreenVideoAd;
    // Not used.
    std::shared_ptr<AdNetwork::NativeAd> bannerAd;
    std::shared_ptr<AdNetwork::NativeAd> intersititialAd;
    // Holds the same object as mIntersititialAd after a native load, but the two are emptied
    // separately.
    std::shared_ptr<HostObject> mBannerAd;
    std::shared_ptr<HostObject> mIntersititialAd;
    // Null until GetNativeAdManager first runs, which sets it together with mNativeAdManager.
    std::shared_ptr<HostActivity> activity;
    std::shared_ptr<HostObject> mNativeAdManager;

    // Used for the native interstitial only; the video shown for Insert is requested with
    // insertFull_android.
    std::string insertAdId_android = "native-interval";
    std::string rewardAdId_android = "reward-video";
    std::string insertFull_android = "full-screen-video";
    // Never set.
    std::string insertAdId_ios;
    std::string rewardAdId_ios;
};

}  // namespace marlune
