// The video-ad service. In place of an advertiser's video it plays a short clip of the game's own, with a skip button.
// A placement that was loaded once becomes ready again by itself after each showing.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/reflect/Enum.h"

namespace marlune {

MARLUNE_ENUM(VideoAdResult, Failed, Skipped, Finished);

struct VideoAdEvents {
    // Each is raised with the placement's id, but `error`, which is raised with a message.
    Event<const std::string&> ready;
    Event<const std::string&> started;
    Event<const std::string&, VideoAdResult> finished;
    Event<const std::string&> error;
};

class VideoAds {
public:
    static VideoAdEvents& Events();

    // Nothing loads before this.
    static void Initialize(const std::string& gameId, bool testMode);
    // Takes a moment. Without a network it reports an error and keeps trying.
    static void Load(const std::string& placementId);
    // False for every placement while a clip plays.
    static bool IsReady(const std::string& placementId);
    // Fails at once when the placement is not ready or the network is gone.
    static void Show(const std::string& placementId);
};

}  // namespace marlune
