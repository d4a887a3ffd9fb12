/*
 * Turns the network's callbacks into changes of the wrapper and outcomes for its callback. A load
 * listener puts the delivered ad into its slot, and for videos first attaches listeners for
 * playback and app downloads. The interaction listeners report what happens on screen and request
 * the next ad after a close. For a rewarded video, adReward carries the result of OnRewardVerify
 * to OnClose. Load errors are logged and never reach the callback.
 */
#include "core/ads/UnionAdListeners.h"

#include <fmt/format.h>

#include "core/log/QXDebug.h"

namespace marlune {

void UnionAdSdk::RewardVideoAdListener::OnError(int /*code*/, const std::string& message) {
    QXDebug::Error("OnRewardError: " + message);
    // Only the rewarded load keeps this flag; errors of full-screen and native loads are just
    // logged.
    unionAdSdk->m_LoadAdFail = true;
}

void UnionAdSdk::RewardVideoAdListener::OnVideoLoad(const std::shared_ptr<AdNetwork::VideoAd>& ad) {
    QXDebug::Log("OnRewardVideoAdLoad");
    unionAdSdk->m_LoadAdFail = false;
    ad->interactionListener = std::make_shared<RewardAdInteractionListener>(*unionAdSdk);
    ad->downloadListener = std::make_shared<AppDownloadListener>(*unionAdSdk);
    // Stored last, because a filled slot makes isReady true, and by then the ad must have its
    // listeners.
    unionAdSdk->rewardAd = ad;
}

void UnionAdSdk::RewardVideoAdListener::OnVideoCached() {
    QXDebug::Log("OnRewardVideoCached");
}

void UnionAdSdk::RewardVideoAdListener::OnExpressVideoLoad() {
    QXDebug::Log("OnExpressRewardVideoAdLoad");
}

void UnionAdSdk::FullScreenVideoAdListener::OnError(int /*code*/, const std::string& message) {
    QXDebug::Error("OnFullScreenError: " + message);
}

void UnionAdSdk::FullScreenVideoAdListener::OnVideoLoad(const std::shared_ptr<AdNetwork::VideoAd>& ad) {
    QXDebug::Log("OnFullScreenAdLoad");
    ad->interactionListener = std::make_shared<FullScreenAdInteractionListener>(*unionAdSdk);
    ad->downloadListener = std::make_shared<AppDownloadListener>(*unionAdSdk);
    // Replaces an ad still waiting in the slot, since LoadFullScreenVideoAd does not check for
    // one.
    unionAdSdk->fullScreenVideoAd = ad;
}

void UnionAdSdk::FullScreenVideoAdListener::OnVideoCached() {
    QXDebug::Log("OnFullScreenVideoCached");
}

void UnionAdSdk::FullScreenVideoAdListener::OnExpressVideoLoad() {
    QXDebug::Log("OnExpressFullScreenVideoAdLoad");
}

void UnionAdSdk::NativeAdListener::OnError(int /*code*/, const std::string& message) {
    QXDebug::Error("OnNativeAdError: " + message);
}

void UnionAdSdk::NativeAdListener::OnNativeAdLoad(const std::vector<std::shared_ptr<HostObject>>& ads) {
    // One delivered ad fills both native slots, whichever load asked for it, and LoadNative then
    // refuses each format until its slot is emptied. An empty list changes nothing.
    if (!ads.empty()) {
        unionAdSdk->mBannerAd = ads.front();
        unionAdSdk->mIntersititialAd = ads.front();
    }
    QXDebug::Log("OnNativeAdLoad");
}

void UnionAdSdk::RewardAdInteractionListener::OnShow() {
    QXDebug::Log("rewardVideoAd show");
    // Each showing starts without a reward, so that an earlier verification does not count for it.
    adReward = false;
}

void UnionAdSdk::RewardAdInteractionListener::OnClick() {
    QXDebug::Log("rewardVideoAd bar click");
    // A click does not end the ad: OnClose still reports afterwards, so the callback can run more
    // than once for one ad.
    unionAdSdk->Report(AdResultType::click);
}

void UnionAdSdk::RewardAdInteractionListener::OnRewardVerify(bool verified, int amount, const std::string& name) {
    QXDebug::Log(fmt::format("verify:{} amount:{} name:{}", verified, amount, name));
    // One positive verification is enough: true followed by false stays true. The amount and name
    // are only logged.
    adReward = adReward || verified;
}

void UnionAdSdk::RewardAdInteractionListener::OnVideoComplete() {
    QXDebug::Log("rewardVideoAd complete");
}

void UnionAdSdk::RewardAdInteractionListener::OnVideoError() {
    QXDebug::Error("rewardVideoAd error");
    // Takes back a reward that was already verified, so OnClose then reports close alone.
    adReward = false;
}

void UnionAdSdk::RewardAdInteractionListener::OnClose() {
    QXDebug::Log("rewardVideoAd close");
    if (adReward) {
        unionAdSdk->Report(AdResultType::reward);
    }
    unionAdSdk->Report(AdResultType::close);
    // The slot must be empty before the next request, because LoadRewardAd logs an error and
    // returns while rewardAd is set.
    unionAdSdk->rewardAd.reset();
    unionAdSdk->LoadRewardAd();
}

void UnionAdSdk::FullScreenAdInteractionListener::OnShow() {
    QXDebug::Log("fullScreenVideoAd show");
}

void UnionAdSdk::FullScreenAdInteractionListener::OnClick() {
    QXDebug::Log("fullScreenVideoAd bar click");
    unionAdSdk->Report(AdResultType::click);
}

void UnionAdSdk::FullScreenAdInteractionListener::OnVideoComplete() {
    QXDebug::Log("fullScreenVideoAd complete");
}

void UnionAdSdk::FullScreenAdInteractionListener::OnVideoError() {
    QXDebug::Log("fullScreenVideoAd OnVideoError");
    // Neither an error nor a skip requests another ad; that is left to OnClose.
    unionAdSdk->Report(AdResultType::failed);
}

void UnionAdSdk::FullScreenAdInteractionListener::OnSkippedVideo() {
    QXDebug::Log("fullScreenVideoAd OnSkippedVideo");
    unionAdSdk->Report(AdResultType::Skipped);
}

void UnionAdSdk::FullScreenAdInteractionListener::OnClose() {
    QXDebug::Log("fullScreenVideoAd close");
    unionAdSdk->Report(AdResultType::close);
    // Usually empty by now, since ShowFullScreenVideoAd takes the ad out of the slot before
    // showing it.
    unionAdSdk->fullScreenVideoAd.reset();
    unionAdSdk->LoadFullScreenVideoAd();
}

void UnionAdSdk::NativeAdInteractionListener::OnShow() {
    QXDebug::Log("NativeAd show");
}

void UnionAdSdk::NativeAdInteractionListener::OnClick() {
    QXDebug::Log("NativeAd click");
    unionAdSdk->Report(AdResultType::click);
}

void UnionAdSdk::NativeAdInteractionListener::OnClose() {
    QXDebug::Log("NativeAd close");
    // Cleared first, because LoadNative refuses to load while the slot holds an ad.
    unionAdSdk->mIntersititialAd.reset();
    unionAdSdk->LoadNativeIntersititialAd();
    unionAdSdk->Report(AdResultType::close);
}

void UnionAdSdk::AppDownloadListener::OnDownloadState(AdNetwork::DownloadState state) {
    using enum AdNetwork::DownloadState;
    static const std::map<AdNetwork::DownloadState, std::string> kLines = {
        {Active, "下载中，点击下载区域暂停"},       {Paused, "下载暂停，点击下载区域继续"},
        {Failed, "下载失败，点击下载区域重新下载"}, {Finished, "下载完成，点击下载区域重新下载"},
        {Installed, "安装完成，点击下载区域打开"},
    };
    // A state without a line in the table is passed over silently; without this test, at would
    // throw for it.
    if (kLines.contains(state)) {
        Console::Write(state == Failed ? LogType::Error : LogType::Log, kLines.at(state));
    }
}

}  // namespace marlune
