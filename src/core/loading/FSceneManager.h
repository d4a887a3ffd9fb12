// Switches scenes behind a loading screen. The new scene's manager takes that screen down when it starts, by posting
// Close_Loading_Process_View_Msg. It sits on the persistent root.
#pragma once

#include <string>

#include "core/AllEnum.h"
#include "core/SingletonComponent.h"
#include "core/loading/FSceneDefine.h"

namespace marlune {

class FSceneManager : public SingletonComponent<FSceneManager> {
public:
    // Closes every screen and turns the display to suit the loading screen.
    // For a name that is empty or unknown it logs an error and changes nothing.
    void LoadNextScene(const std::string& scenename, AllEnum::LoadingViewType loadingViewType);
    // A listener for Scenes::Loaded, for switches that go by way of the loading scene. The game's own do not.
    void LoadNextScene(const std::string& loadedScene);

    const std::string& CrrentScene() const { return m_crrentScene; }
    const std::string& NextScene() const { return m_nextScene; }

private:
    Routine LoadScene(std::string scenename);

    std::string m_crrentScene;
    std::string m_nextScene;
    AllEnum::LoadingViewType m_LoadingViewType = AllEnum::LoadingViewType::LVT_V;
    AllEnum::LoadingViewType m_ProLoadingViewType = AllEnum::LoadingViewType::LVT_V;
};

// The manager of the loading scene, which has nothing to do.
class LoadingSceneManager : public SingletonComponent<LoadingSceneManager> {};

}  // namespace marlune
