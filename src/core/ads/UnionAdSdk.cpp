/*
 * Requests ads from the network, keeps each delivered one in a slot, and shows it on demand. A
 * load method describes the ad in an AdSlot and sends it with a new listener, which fills the slot
 * when the ad arrives. A show method needs a filled slot and otherwise logs an error. The
 * constructor requests both videos, while native ads have load methods of their own. Videos are
 * shown through the ad object, native ads through a manager in the host application.
 */
#include "core/ads/UnionAdSdk.h"

#include "core/ads/UnionAdListeners.h"
#include "core/log/QXDebug.h"

namespace marlune {
namespace {

constexpr const char* kBannerSlotId = "native-banner";
constexpr const char* kNativeManagerClass = "NativeAdManager";
constexpr int kVideoWidth = 1080;
constexpr int kVideoHeight = 1920;
constexpr int kNativeWidth = 600;
constexpr int kNativeHeight = 257;
constexpr int kRewardAmount = 3;

AdNetwork::AdSlot VideoSlot(const std::string& slotId, Orientation orientation) {
    return {slotId, true, kVideoWidth, kVideoHeight, orientation};
}

bool CheckLoaded(bool isLoaded) {
    if (!isLoaded) {
        QXDebug::Error("请先加载广告");
    }
    return isLoaded;
}

}  // namespace

// OnInit loads through AdNative at once, so a given client must be stored before it runs, or
// AdNative would create another.
UnionAdSdk::UnionAdSdk(std::shared_ptr<AdNetwork::AdClient> client) : adNative(std::move(client)) {
    OnInit();
}

bool UnionAdSdk::isReady(AdPlayType type) const {
    // A filled slot counts as ready, even before OnVideoCached, which only logs.
    return (type == AdPlayType::Reward ? rewardAd : fullScreenVideoAd) != nullptr;
}

bool UnionAdSdk::LoadAd() {
    LoadRewardAd();
    LoadFullScreenVideoAd();
    return true;
}

void UnionAdSdk::LoadRewardAd() {
    // Guards only an ad that has arrived: until the listener fills the slot, a second call sends a
    // second request.
    if (rewardAd) {
        QXDebug::Error("unionAd 广告已经加载");
        return;
    }
    AdNetwork::AdSlot slot = VideoSlot(rewardAdId_android, Orientation::Portrait);
    // The name and amount travel with the request, but do not decide the outcome: OnRewardVerify
    // only logs what comes back.
    slot.rewardName = "金币";
    slot.rewardAmount = kRewardAmount;
    slot.userId = "user123";
    slot.mediaExtra = "media_extra";
    AdNative().LoadRewardVideoAd(slot, std::make_shared<RewardVideoAdListener>(*this));
}

void UnionAdSdk::LoadFullScreenVideoAd() {
    AdNative().LoadFullScreenVideoAd(VideoSlot(insertFull_android, Orientation::Landscape),
                                     std::make_shared<FullScreenVideoAdListener>(*this));
}

void UnionAdSdk::LoadNativeNannerAd() {
    LoadNative(mBannerAd != nullptr, kBannerSlotId, AdNetwork::NativeAdType::Banner);
}

void UnionAdSdk::LoadNativeIntersititialAd() {
    LoadNative(mIntersititialAd != nullptr, insertAdId_android, AdNetwork::NativeAdType::Interaction);
}

bool UnionAdSdk::ShowRewardAd() {
    QXDebug::Log("UnionAds ShowRewardAd");
    if (!CheckLoaded(rewardAd != nullptr)) {
        return false;
    }
    // Unlike a full-screen ad, this one stays in its slot until OnClose clears it.
    rewardAd->Show();
    return true;
}

void UnionAdSdk::ShowFullScreenVideoAd() {
    if (CheckLoaded(fullScreenVideoAd != nullptr)) {
        // Empties the slot before Show, so the same ad cannot be shown twice and isReady turns
        // false at once. The temporary pointer keeps the ad alive until Show returns.
        std::exchange(fullScreenVideoAd, nullptr)->Show();
    }
}

void UnionAdSdk::ShowNativeNannerAd() {
    ShowNative(mBannerAd, "showNativeBannerAd");
}

void UnionAdSdk::ShowNativeIntersititialAd() {
    ShowNative(mIntersititialAd, "showNativeIntersititialAd");
}

// Only empties the slots: nothing is reloaded, and a request still under way can fill them again.
void UnionAdSdk::DisposeAds() {
    rewardAd.reset();
    fullScreenVideoAd.reset();
    mBannerAd.reset();
    mIntersititialAd.reset();
}

void UnionAdSdk::showAd() {
    if (m_AdPlayType == AdPlayType::Banner) {
        ShowNativeNannerAd();
    } else if (m_AdPlayType == AdPlayType::Insert) {
        ShowFullScreenVideoAd();
    } else if (m_AdPlayType == AdPlayType::Reward) {
        ShowRewardAd();
    }
}

AdNetwork::AdClient& UnionAdSdk::AdNative() {
    if (!adNative) {
        adNative = std::make_shared<AdNetwork::AdClient>();
    }
    return *adNative;
}

HostObject& UnionAdSdk::GetNativeAdManager() {
    if (!mNativeAdManager) {
        activity = HostActivity::Current();
        mNativeAdManager = activity->GetStatic(kNativeManagerClass, "getNativeAdManager");
    }
    return *mNativeAdManager;
}

void UnionAdSdk::LoadNative(bool isLoaded, const std::string& slotId, AdNetwork::NativeAdType type) {
    if (isLoaded) {
        QXDebug::Error("广告已经加载");
        return;
    }
    // Asks for a single ad, in keeping with NativeAdListener, which takes only the first of a
    // delivery.
    const AdNetwork::AdSlot slot{.slotId = slotId,
                                 .supportsDeepLink = true,
                                 .imageWidth = kNativeWidth,
                                 .imageHeight = kNativeHeight,
                                 .nativeType = type,
                                 .adCount = 1};
    AdNative().LoadNativeAd(slot, std::make_shared<NativeAdListener>(*this));
}

void UnionAdSdk::ShowNative(const std::shared_ptr<HostObject>& ad, const std::string& method) {
    if (CheckLoaded(ad != nullptr)) {
        // Must come before activity is read below, because the first call of GetNativeAdManager is
        // what sets it.
        HostObject& manager = GetNativeAdManager();
        manager.Call(method, {activity, ad});
    }
}

}  // namespace marlune
