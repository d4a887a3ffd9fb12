// The wrapper around an ad network that lives wholly in the host application, which also loads its ads.
#pragma once

#include "core/ads/BaseAdSdk.h"

namespace marlune {

class GDTAdSdk final : public BaseAdSdk {
public:
    GDTAdSdk() { OnInit(); }

    using BaseAdSdk::showAd;
    bool isReady(AdPlayType type) const override;
    void OnInit() override {}
    bool LoadAd() override { return true; }
    // Any text but an outcome's exact name is a failure.
    void androidEventBack(const std::string& dataStr) override;

private:
    void showAd() override;
};

}  // namespace marlune
