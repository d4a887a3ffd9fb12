// The interface of an ad network's library that serves rewarded, full-screen and native ads. A desktop has no such
// library: there the client takes every request and never answers it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/Display.h"
#include "engine/device/HostActivity.h"

namespace marlune::AdNetwork {

enum class NativeAdType { None, Banner, Interaction };

struct AdSlot {
    std::string slotId;
    bool supportsDeepLink = false;
    int imageWidth = 0;
    int imageHeight = 0;
    Orientation orientation = Orientation::Portrait;
    std::string rewardName;
    int rewardAmount = 0;
    std::string userId;
    std::string mediaExtra;
    NativeAdType nativeType = NativeAdType::None;
    int adCount = 0;
};

// Hears what the player does with an ad. Each kind of ad raises only some of these.
class InteractionListener {
public:
    virtual ~InteractionListener() = default;
    virtual void OnShow() {}
    virtual void OnClick() {}
    virtual void OnRewardVerify(bool /*verified*/, int /*amount*/, const std::string& /*name*/) {}
    virtual void OnVideoComplete() {}
    virtual void OnVideoError() {}
    virtual void OnSkippedVideo() {}
    virtual void OnClose() {}
};

enum class DownloadState { Idle, Active, Paused, Failed, Finished, Installed };

// Hears how the download of an advertised application goes.
class DownloadListener {
public:
    virtual ~DownloadListener() = default;
    virtual void OnDownloadState(DownloadState state) = 0;
};

class VideoAd {
public:
    virtual ~VideoAd() = default;
    // The ad keeps itself and its listeners alive while it plays and reports.
    virtual void Show() = 0;

    std::shared_ptr<InteractionListener> interactionListener;
    std::shared_ptr<DownloadListener> downloadListener;
};

// A native ad in the network's own form, as opposed to the host's object for it.
class NativeAd {
public:
    virtual ~NativeAd() = default;
};

class LoadListener {
public:
    virtual ~LoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnVideoLoad(const std::shared_ptr<VideoAd>& /*ad*/) {}
    virtual void OnVideoCached() {}
    virtual void OnExpressVideoLoad() {}
    virtual void OnNativeAdLoad(const std::vector<std::shared_ptr<HostObject>>& /*ads*/) {}
};

class AdClient {
public:
    virtual ~AdClient() = default;
    virtual void LoadRewardVideoAd(const AdSlot& /*slot*/, const std::shared_ptr<LoadListener>& /*listener*/) {}
    virtual void LoadFullScreenVideoAd(const AdSlot& /*slot*/, const std::shared_ptr<LoadListener>& /*listener*/) {}
    virtual void LoadNativeAd(const AdSlot& /*slot*/, const std::shared_ptr<LoadListener>& /*listener*/) {}
};

}  // namespace marlune::AdNetwork
