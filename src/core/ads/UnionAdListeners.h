// Turn the reports of UnionAdSdk's network into loaded ads and outcomes.
#pragma once

#include "core/ads/UnionAdSdk.h"

namespace marlune {

// The network keeps its listeners for as long as it likes, so they hold their wrapper weakly.
template <class Interface>
class UnionListener : public Interface {
public:
    // The first loads start in the wrapper's constructor, so the owner may still be under
    // construction here: store it, but call nothing on it.
    explicit UnionListener(UnionAdSdk& owner) : unionAdSdk(owner) {}

protected:
    Ref<UnionAdSdk> unionAdSdk;
};

// Nested in UnionAdSdk to reach its private slots and the protected Report and m_LoadAdFail. Each
// rewarded request gets a new one.
class UnionAdSdk::RewardVideoAdListener : public UnionListener<AdNetwork::LoadListener> {
public:
    using UnionListener::UnionListener;
    void OnError(int code, const std::string& message) override;
    void OnVideoLoad(const std::shared_ptr<AdNetwork::VideoAd>& ad) override;
    void OnVideoCached() override;
    void OnExpressVideoLoad() override;
};

// Works like the rewarded one, but leaves m_LoadAdFail alone when a load fails.
class UnionAdSdk::FullScreenVideoAdListener : public UnionListener<AdNetwork::LoadListener> {
public:
    using UnionListener::UnionListener;
    void OnError(int code, const std::string& message) override;
    void OnVideoLoad(const std::shared_ptr<AdNetwork::VideoAd>& ad) override;
    void OnVideoCached() override;
    void OnExpressVideoLoad() override;
};

// Serves banner and interstitial requests alike and is not told which of them it answers, since
// LoadNative passes it only the wrapper.
class UnionAdSdk::NativeAdListener : public UnionListener<AdNetwork::LoadListener> {
public:
    using UnionListener::UnionListener;
    void OnError(int code, const std::string& message) override;
    void OnNativeAdLoad(const std::vector<std::shared_ptr<HostObject>>& ads) override;
};

// Made anew for each delivered ad, so adReward belongs to one video and is not shared with the
// next.
class UnionAdSdk::RewardAdInteractionListener : public UnionListener<AdNetwork::InteractionListener> {
public:
    using UnionListener::UnionListener;
    void OnShow() override;
    void OnClick() override;
    void OnRewardVerify(bool verified, int amount, const std::string& name) override;
    void OnVideoComplete() override;
    void OnVideoError() override;
    void OnClose() override;

private:
    // Whether the video that is playing has earned its reward.
    bool adReward = false;
};

// Clicks, errors and skips are reported as they happen and the close on its own, so one ad can
// produce several outcomes.
class UnionAdSdk::FullScreenAdInteractionListener : public UnionListener<AdNetwork::InteractionListener> {
public:
    using UnionListener::UnionListener;
    void OnShow() override;
    void OnClick() override;
    void OnVideoComplete() override;
    void OnVideoError() override;
    void OnSkippedVideo() override;
    void OnClose() override;
};

// Closing empties and reloads the interstitial slot only; mBannerAd keeps its ad.
class UnionAdSdk::NativeAdInteractionListener : public UnionListener<AdNetwork::InteractionListener> {
public:
    using UnionListener::UnionListener;
    void OnShow() override;
    void OnClick() override;
    void OnClose() override;
};

// Only logs the progress of an app download that an ad offers; it reports no outcome.
class UnionAdSdk::AppDownloadListener : public UnionListener<AdNetwork::DownloadListener> {
public:
    using UnionListener::UnionListener;
    void OnDownloadState(AdNetwork::DownloadState state) override;
};

}  // namespace marlune
