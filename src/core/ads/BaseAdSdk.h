// The base of a wrapper around one ad network. A wrapper starts its network and loads its ads when it is made.
#pragma once

#include <string>

#include "core/ads/AdTypes.h"
#include "engine/base/Ref.h"

namespace marlune {

class BaseAdSdk : public Tracked {
public:
    virtual bool isReady(AdPlayType type) const { return type == AdPlayType::Reward ? _isReadyReward : _isReadyInsert; }
    virtual void OnInit() = 0;
    virtual bool LoadAd() = 0;
    // An outcome that the host application sends back as a text.
    virtual void androidEventBack(const std::string& /*dataStr*/) {}

    void showAd(AdPlayType adPlayType, AdCallback callback);
    bool ProLoadAd() const { return true; }

protected:
    // Shows an ad of the format m_AdPlayType.
    virtual void showAd() = 0;
    void Report(AdResultType outcome) const;

    AdPlayType m_AdPlayType = AdPlayType::None;
    int m_AdRewardTypeDefine = AdRewardType::None;
    bool m_LoadAdFail = false;
    bool _isReadyReward = false;
    bool _isReadyInsert = false;

private:
    AdCallback callBack;
};

}  // namespace marlune
