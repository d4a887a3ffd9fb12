/*
 * Changes scenes through a routine that reports its progress by messages. A switch checks the
 * name, closes the screens, turns the display and only then starts the routine. The routine opens
 * the loading screen, loads the scene without activating it, and lets it in once 100 percent has
 * been posted.
 */
#include "core/loading/FSceneManager.h"

#include "core/Messaging.h"
#include "core/log/QXDebug.h"
#include "core/ui/UIManager.h"
#include "engine/scene/Scenes.h"

namespace marlune {
namespace {

using enum AllEnum::LoadingViewType;

constexpr int kStartPercent = 10;
constexpr int kDonePercent = 100;

}  // namespace

void FSceneManager::LoadNextScene(const std::string& scenename, AllEnum::LoadingViewType loadingViewType) {
    // Checked before anything is closed, so a wrong name leaves the player's screens in place.
    if (!Scenes::Exists(scenename)) {
        QXDebug::Error("There is no scene named \"" + scenename + "\"");
        return;
    }
    // The name may belong to a screen or a record that closing the screens replaces.
    Routine load = LoadScene(scenename);

    UIManager& screens = UIManager::Instance();
    screens.CloseAllView(false);
    // Stores the new type, which LoadScene sends along when it opens the loading screen, and keeps
    // the one before it.
    m_ProLoadingViewType = std::exchange(m_LoadingViewType, loadingViewType);
    if (loadingViewType == LVT_V) {
        screens.SwitchScreenOrientation(ScreenOrientation::Portrait);
    } else if (loadingViewType == LVT_H) {
        screens.SwitchScreenOrientation(ScreenOrientation::LandscapeLeft);
    }
    StartRoutine(std::move(load));
}

void FSceneManager::LoadNextScene(const std::string& loadedScene) {
    m_crrentScene = loadedScene;
    if (loadedScene == FSceneDefine::LoadingScene && !m_nextScene.empty()) {
        StartRoutine(LoadScene(m_nextScene));
    }
}

Routine FSceneManager::LoadScene(std::string scenename) {
    // Posted before the load begins, so the request to open the screen precedes the first progress
    // message.
    PostToClient(GameMessageDefine::Open_Loading_Process_View_Msg, Payload(m_LoadingViewType));
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(scenename);
    // Holds the loaded scene back until the routine allows it in below.
    load->allowActivation = false;
    while (load->progress < SceneLoad::kReadyProgress && !load->isDone) {
        // Starts at 10 instead of 0: a progress of 0.5 gives 10 + 50 = 60. The fraction is cut
        // off.
        const int percent = kStartPercent + static_cast<int>(load->progress * kDonePercent);
        PostToClient(GameMessageDefine::Update_Loading_Process_Display_Msg, percent);
        co_await NextFrame();
    }
    PostToClient(GameMessageDefine::Update_Loading_Process_Display_Msg, kDonePercent);
    // Lets the frame finish with the full bar before the new scene may take over.
    co_await EndOfFrame();
    load->allowActivation = true;
}

}  // namespace marlune
