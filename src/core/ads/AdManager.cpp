/*
 * Picks an ad network by a ranked list and passes the outcome of the ad to whoever asked. In
 * showAd a reward takes a detour: the network's answer raises waitReward, and a later OnFrame pays
 * it through callBack, while other outcomes go straight to the caller. Instance is usable once
 * OnCreated has run, and the engine's own network joins in OnStarted.
 */
#include "core/ads/AdManager.h"

#include <utility>

#include "core/DontDestroy.h"
#include "core/ads/EngineAdsSdk.h"
#include "core/log/QXDebug.h"
#include "engine/device/HostActivity.h"

namespace marlune {
namespace {

Ref<AdManager> instance;

void LogRequest(AdPlayType adPlayType) {
    QXDebug::Log(">>>>>>>>>ShowAd AdManager OnClick : type:" + EnumName(adPlayType));
}

void LogOutcome(AdResultType outcome) {
    QXDebug::Log("callBack>>>>>>>>>>>>>>>>>>>:" + EnumName(outcome));
}

Routine WaitForEndOfFrame() {
    co_await EndOfFrame();
}

}  // namespace

AdManager& AdManager::Instance() {
    // Unlike SingletonComponent this neither searches nor creates, so the component must already
    // be there.
    return *instance;
}

bool AdManager::isReadyAd(AdPlayType adPlayType) const {
    return FirstReady(adPlayType) != nullptr;
}

void AdManager::showAd(AdPlayType adPlayType, AdCallback callback) {
    LogRequest(adPlayType);
    BaseAdSdk* network = FirstReady(adPlayType);
    if (!network) {
        // With no network ready the callback is not called; isReadyAd tells a caller beforehand.
        return;
    }
    callBack = callback;
    // Holds its own copy of the callback, so an outcome other than a reward reaches the caller of
    // this ad even after callBack has been replaced. It also holds a bare this, so the manager
    // must outlive the network's answer.
    const auto relay = [this, callback](AdResultType outcome) {
        if (outcome == AdResultType::reward) {
            waitReward = true;
        } else if (callback) {
            callback(outcome);
        }
    };
    network->showAd(adPlayType, relay);
}

void AdManager::showAdRanking(AdPlayType adPlayType, AdType adType) {
    // Erasing first keeps the type in the list once. From A, B, C a call for C gives C, A, B, and
    // that order stays for later calls of showAd and isReadyAd.
    std::erase(ad_rankingList, adType);
    ad_rankingList.insert(ad_rankingList.begin(), adType);
    LogRequest(adPlayType);
    for (const AdType ranked : ad_rankingList) {
        BaseAdSdk* network = Network(ranked);
        if (!network) {
            continue;
        }
        if (network->isReady(adPlayType)) {
            // The outcome is just logged: waitReward is not raised, so an ad shown this way pays
            // nothing through OnFrame.
            network->showAd(adPlayType, LogOutcome);
            return;
        }
        QXDebug::Log(">>>>>>>>>>>adType not ready:" + EnumName(adType));
    }
}

void AdManager::AddNetwork(AdType adType, std::shared_ptr<BaseAdSdk> wrapper) {
    // Replaces a wrapper held under the same type. FirstReady finds it only if the type is also in
    // ad_rankingList.
    adsInstanceDic[adType] = std::move(wrapper);
}

void AdManager::loadUnion() const {
    if (BaseAdSdk* network = Network(AdType::UnionAdSdk)) {
        network->LoadAd();
    }
}

void AdManager::sendToAndroid(const std::string& functionName, const std::string& data) {
    sendToAndroidBool(functionName, data);
}

bool AdManager::sendToAndroidBool(const std::string& functionName, const std::string& data) {
    return HostActivity::Current()->Send(functionName, data);
}

void AdManager::receiveGDT(const std::string& dataStr) const {
    if (BaseAdSdk* network = Network(AdType::GDTAdSdk)) {
        network->androidEventBack(dataStr);
    }
}

void AdManager::RewardUser(bool /*isReward*/, int /*adRewardType*/) {
    StopAllRoutines();
    QXDebug::Log("AdManager 奖励用户 金币或钻石");
    StartRoutine(WaitForEndOfFrame());
}

void AdManager::OnCreated() {
    DontDestroy::Mark(Object());
    instance = this;
}

void AdManager::OnStarted() {
    AddNetwork(AdType::EngineAdsSdk, std::make_shared<EngineAdsSdk>());
    // Set before the routine starts, because ProLoadAd tests it before its first wait and would
    // end at once.
    m_IsNeedLoad = true;
    StartRoutine(ProLoadAd(), "ProLoadAd");
}

void AdManager::OnFrame() {
    // Deliberately cleared also when there is no callback to pay: left set, a reward that nobody waited for would pay
    // the next rewarded ad as soon as that is asked for, before its video has been watched.
    if (std::exchange(waitReward, false) && callBack) {
        // A copy, because the callback may ask for the next ad and so replace itself.
        const AdCallback callback = callBack;
        // The flag is already down, so a reward raised during this call is kept for the next
        // frame.
        callback(AdResultType::reward);
    }
}

// Lends a bare pointer while adsInstanceDic keeps ownership; do not store it, since AddNetwork may
// replace the wrapper.
BaseAdSdk* AdManager::Network(AdType adType) const {
    const auto entry = adsInstanceDic.find(adType);
    return entry == adsInstanceDic.end() ? nullptr : entry->second.get();
}

// The list's order is the priority, and a ranked type without a wrapper is passed over.
BaseAdSdk* AdManager::FirstReady(AdPlayType adPlayType) const {
    for (const AdType ranked : ad_rankingList) {
        if (BaseAdSdk* network = Network(ranked); network && network->isReady(adPlayType)) {
            return network;
        }
    }
    return nullptr;
}

// It asks for nothing, because every wrapper keeps its own ads loaded.
Routine AdManager::ProLoadAd() {
    QXDebug::Log("Start ProLoadAd");
    // Tested again after each wait, so clearing the flag ends the loop when the current wait is
    // over.
    while (m_IsNeedLoad) {
        co_await WaitSeconds(m_WaitLoadTime);
    }
}

}  // namespace marlune
