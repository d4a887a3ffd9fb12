// Loads, shows and closes every screen, and turns the display. It sits on the persistent UI root, so a screen that
// was shown once outlasts scene switches, inactive. A ScreenSlot is the short way to use it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/AllEnum.h"
#include "core/SingletonComponent.h"

namespace marlune {

class ContainerManager;
class LayerManager;
class UIAnimManager;

MARLUNE_ENUM(ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation);

class UIManager : public SingletonComponent<UIManager> {
public:
    // What GetView answers.
    static constexpr int kFromCache = 1;
    static constexpr int kLoaded = 0;
    static constexpr int kLoadFailed = -1;

    UIManager();
    ~UIManager() override;

    // Does not show the screen. Without isCache it is always a new object.
    int GetView(const std::string& viewPath, const std::string& viewName, Ref<SceneObject>& view, bool isCache);
    // A screen that is still hiding is closed first, so that it is activated afresh. False for what is no screen.
    bool ShowView(Ref<SceneObject> view);
    // An animated screen stays active until its hide animation has ended; any other closes inside the call.
    bool CloseView(Ref<SceneObject> view);
    bool IsClosing(const SceneObject& view) const;
    // These two deactivate at once, with no animation.
    bool CloseAllView(bool isClearCache);
    bool CloseAllViewFromLayer(AllEnum::UILayerType layer);

    void SwitchScreenOrientation(ScreenOrientation orientation);
    // Applies the orientation that was asked for last again.
    void SwitchScreenOrientation() { SwitchScreenOrientation(screenOrientation); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnQuit() override;
    void OnDestroyed() override;

private:
    Ref<ContainerManager> m_ContainerManager;
    std::unique_ptr<LayerManager> m_LayerManager;
    std::unique_ptr<UIAnimManager> m_UIAnimManager;
    std::map<std::string, Ref<SceneObject>> m_viewCache;
    ScreenOrientation screenOrientation = ScreenOrientation::Unknown;
};

}  // namespace marlune
