// The one way to ask for an ad. It shows it on the first network of its ranking that is ready, and reports the outcome:
// a reward in the frame after the ad has ended, anything else at once. It sits on the persistent root.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ads/AdTypes.h"
#include "engine/scene/Component.h"

namespace marlune {

class BaseAdSdk;

class AdManager : public Component {
public:
    // Throws when no scene has placed one.
    static AdManager& Instance();

    bool isReadyAd(AdPlayType adPlayType) const;
    // The callback is never called when no network is ready. It may outlive its caller, so capture a Ref.
    void showAd(AdPlayType adPlayType, AdCallback callback);
    // Moves a network to the front of the ranking, for good, and shows an ad whose outcome is only logged.
    void showAdRanking(AdPlayType adPlayType, AdType adType);
    void SetPlayList(std::vector<AdType> newList) { ad_rankingList = std::move(newList); }
    const std::vector<AdType>& Ranking() const { return ad_rankingList; }
    // The game has only the engine's service, which the manager adds itself.
    void AddNetwork(AdType adType, std::shared_ptr<BaseAdSdk> wrapper);
    void loadUnion() const;

    // To and from the host application.
    static void sendToAndroid(const std::string& functionName, const std::string& data);
    static bool sendToAndroidBool(const std::string& functionName, const std::string& data);
    void receiveGDT(const std::string& dataStr) const;

    // Grants nothing, since rewards come from the server.
    void RewardUser(bool isReward, int adRewardType);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override { m_IsNeedLoad = false; }

private:
    BaseAdSdk* Network(AdType adType) const;
    BaseAdSdk* FirstReady(AdPlayType adPlayType) const;
    Routine ProLoadAd();

    // One slot a network, never filled: the wrappers live in adsInstanceDic.
    std::shared_ptr<BaseAdSdk> m_GoogleAdSdk;
    std::shared_ptr<BaseAdSdk> m_EngineAdsSdk;
    std::shared_ptr<BaseAdSdk> m_UnionAdSdk;
    std::shared_ptr<BaseAdSdk> m_GDTAdSdk;
    AdCallback callBack;
    bool waitReward = false;
    std::vector<AdType> ad_rankingList = {AdType::EngineAdsSdk, AdType::UnionAdSdk, AdType::GDTAdSdk,
                                          AdType::GoogleAdSdk};
    std::map<AdType, std::shared_ptr<BaseAdSdk>> adsInstanceDic;
    bool m_IsNeedLoad = false;
    float m_WaitLoadTime = 5;
};

}  // namespace marlune
