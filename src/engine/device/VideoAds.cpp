/*
 * Plays a short clip from a prefab as the video ad and reports how it went through shared events.
 * Load starts a routine that marks a placement ready after a delay, and Show uses that mark up,
 * plays the clip, loads the placement again and raises the result. Initialize needs a non-empty id
 * before Load will fetch anything. The routines and state belong to one component, made on first
 * use.
 */
#include "engine/device/VideoAds.h"

#include <set>

#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace marlune {
namespace {

constexpr const char* kClipPrefab = "Prefabs/Device/VideoAd";
constexpr double kClipSeconds = 5;
constexpr double kLoadSeconds = 0.25;
constexpr double kRetrySeconds = 5;

class VideoAdService : public Component {
public:
    // On an object of its own, which outlasts scene switches and ends with the Engine.
    static VideoAdService& Get() {
        // Tested at each call, so a new service is made once the old one's object is gone.
        static Ref<VideoAdService> service;
        if (!service) {
            service = SceneObject::Create("VideoAds").AddComponent<VideoAdService>();
            service->Object().SurviveSceneSwitch();
        }
        return *service;
    }

    // Nothing is ready while a clip is open, so a Show during one reports Failed.
    bool IsReady(const std::string& placement) const { return !m_Clip && m_Ready.contains(placement); }

    void Load(const std::string& placement) {
        if (!isInitialized) {
            events.error.Raise("the video-ad service is not initialised");
        } else if (!m_Ready.contains(placement) && CountRoutines(placement) == 0) {
            // The placement is also the routine's tag, which the count above looks for. A second
            // Load during a fetch therefore starts nothing.
            StartRoutine(Fetch(placement), placement);
        }
    }

    void Show(const std::string& placement) {
        if (!IsReady(placement)) {
            events.finished.Raise(placement, VideoAdResult::Failed);
            return;
        }
        m_Ready.erase(placement);
        StartRoutine(Play(placement));
    }

    VideoAdEvents events;
    bool isInitialized = false;

private:
    // Taken by value, because the routine outlives the caller's string.
    Routine Fetch(std::string placement) {
        co_await WaitSeconds(kLoadSeconds);
        while (!Device::IsNetworkReachable()) {
            events.error.Raise("no network");
            co_await WaitSeconds(kRetrySeconds);
        }
        m_Ready.insert(placement);
        events.ready.Raise(placement);
    }

    Routine Play(std::string placement) {
        m_Result = VideoAdResult::Failed;
        if (Device::IsNetworkReachable()) {
            Guarded(kClipPrefab, [this] { OpenClip(); });
        }
        if (m_Clip) {
            events.started.Raise(placement);
            // Real time, so that the clip still ends when the time scale is 0.
            const double start = Time::RealTime();
            while (m_Result == VideoAdResult::Finished && Time::RealTime() - start < kClipSeconds) {
                ShowProgress(Time::RealTime() - start);
                co_await NextFrame();
            }
            m_Clip->DestroyNow();
        }
        // The clip is gone and the next load asked for before listeners hear the result.
        Load(placement);
        events.finished.Raise(placement, m_Result);
    }

    void OpenClip() {
        m_Clip = Prefab::Require(kClipPrefab)->Instantiate(Object());
        m_Clip->Require<Button>("Screen/Skip").onClick.Add(this, [this] { m_Result = VideoAdResult::Skipped; });
        // Set last, so that if finding the button throws, the result stays Failed. Play then skips
        // its loop and destroys the clip.
        m_Result = VideoAdResult::Finished;
    }

    void ShowProgress(double seconds) const {
        // Rounded up, so the count starts at 5 and ends on 1: after 4.2 seconds, 0.8 are left and
        // 1 is shown.
        const int secondsLeft = static_cast<int>(std::ceil(kClipSeconds - seconds));
        m_Clip->Require<Text>("Screen/Countdown/Text").SetNumber(secondsLeft);
        m_Clip->Require<Image>("Screen/Progress/Fill").SetFillAmount(static_cast<float>(seconds / kClipSeconds));
    }

    std::set<std::string> m_Ready;
    Ref<SceneObject> m_Clip;
    // What the clip that is playing will report.
    VideoAdResult m_Result = VideoAdResult::Failed;
};

}  // namespace

VideoAdEvents& VideoAds::Events() {
    return VideoAdService::Get().events;
}

void VideoAds::Initialize(const std::string& gameId, bool /*testMode*/) {
    // An empty id also switches off a service that was initialised earlier.
    VideoAdService::Get().isInitialized = !gameId.empty();
}

void VideoAds::Load(const std::string& placementId) {
    VideoAdService::Get().Load(placementId);
}

bool VideoAds::IsReady(const std::string& placementId) {
    return VideoAdService::Get().IsReady(placementId);
}

void VideoAds::Show(const std::string& placementId) {
    VideoAdService::Get().Show(placementId);
}

}  // namespace marlune
