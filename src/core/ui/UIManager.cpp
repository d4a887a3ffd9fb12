/*
 * Takes a screen from its prefab to the display and back. GetView loads it and applies its table
 * row, which has to happen before ShowView reads the container, layer and animation from the
 * ViewClass. ShowView places the screen, starts its animation and activates it. CloseView hands
 * the removal from the layer to the hide animation as its completion.
 */
#include "core/ui/UIManager.h"

#include <fmt/format.h>

#include "core/log/QXDebug.h"
#include "core/resource/ResManager.h"
#include "core/ui/ContainerManager.h"
#include "core/ui/LayerManager.h"
#include "core/ui/ScreenTable.h"
#include "core/ui/UIAnimManager.h"
#include "data/player/UserDataRoot.h"
#include "engine/device/Display.h"
#include "engine/scene/Prefab.h"

namespace marlune {
namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 1.0f;

void TurnDisplay(Orientation orientation) {
    Display::SetOrientation(orientation);
    const auto player = UserDataRoot::Instance().GetUserData().GetUserInfo();
    // If the player's ScreenWidth is 1080 and ScreenHeight 1920, portrait logs 1080--1920 and
    // landscape 1920--1080.
    const bool isPortrait = orientation == Orientation::Portrait;
    QXDebug::Log(fmt::format("屏幕分辨率：{}--{}", isPortrait ? player->ScreenWidth : player->ScreenHeight,
                             isPortrait ? player->ScreenHeight : player->ScreenWidth));
}

}  // namespace

UIManager::UIManager() : m_LayerManager(new LayerManager), m_UIAnimManager(new UIAnimManager(*this)) {}

// Defined here because unique_ptr needs the complete LayerManager and UIAnimManager to delete
// them, and the header only declares them.
UIManager::~UIManager() = default;

int UIManager::GetView(const std::string& viewPath, const std::string& viewName, Ref<SceneObject>& view, bool isCache) {
    const std::string key = viewPath + "/" + viewName;
    // The lookup adds an empty entry for a new key, and that entry counts as a miss, so the screen
    // is loaded below and stored under the same key.
    if (isCache && m_viewCache[key]) {
        view = m_viewCache[key];
        QXDebug::Log(fmt::format("从缓存中读取的:{0}", key));
        return kFromCache;
    }
    const auto prefab = ResManager::Instance().Load<Prefab>(viewPath, viewName, true);
    if (!prefab) {
        view = nullptr;
        QXDebug::Log(fmt::format("从资源管理器获取失败:{0}", key));
        return kLoadFailed;
    }
    view = prefab->Instantiate();
    if (const Ref<ViewClass> viewClass = view->GetComponent<ViewClass>()) {
        ScreenTable::Apply(viewName, *viewClass);
    }
    if (isCache) {
        m_viewCache[key] = view;
    }
    QXDebug::Log(fmt::format("从资源管理器中读取的:{0}", key));
    return kLoaded;
}

bool UIManager::ShowView(Ref<SceneObject> view) {
    if (!view) {
        return false;
    }
    const Ref<ViewClass> viewClass = view->GetComponent<ViewClass>();
    if (!viewClass) {
        QXDebug::Error(fmt::format("UIManager Load{0} Filled,Check have ViewClass components", view->Name()));
        return false;
    }
    // Must come first: a hide left running would take the reopened screen off its layer when it
    // ended.
    m_UIAnimManager->FinishHiding(*view);
    m_ContainerManager->AddViewToContainer(*view, viewClass->m_UIContainer);
    const bool isListed = m_LayerManager->AddViewToLayer(*view, viewClass->m_UILayer, viewClass->m_SingleShow, true);
    // Sets the animation root to its starting state before the screen is activated, so that it is
    // not seen at rest first.
    m_UIAnimManager->PlayAnimInScreen(viewClass, kShowSeconds);
    view->SetActive(true);
    return isListed;
}

bool UIManager::CloseView(Ref<SceneObject> view) {
    const auto unlist = [this, view] { m_LayerManager->CloseViewFromLayer(*view); };
    m_UIAnimManager->PlayAnimOutScreen(view, unlist, kHideSeconds);
    return true;
}

bool UIManager::IsClosing(const SceneObject& view) const {
    return m_UIAnimManager->IsHiding(view);
}

bool UIManager::CloseAllView(bool isClearCache) {
    m_LayerManager->CloseAllView();
    if (isClearCache) {
        m_viewCache.clear();
    }
    return true;
}

bool UIManager::CloseAllViewFromLayer(AllEnum::UILayerType layer) {
    return m_LayerManager->CloseAllViewFromLayer(layer);
}

// The canvas takes its size from the display, so there is no reference resolution to set apart from it.
void UIManager::SwitchScreenOrientation(ScreenOrientation orientation) {
    using enum ScreenOrientation;
    // Remembered even for Unknown and AutoRotation, which turn nothing here. The overload without
    // an argument and OnStarted both read it.
    screenOrientation = orientation;
    QXDebug::Log("变换屏幕 " + EnumName(orientation));
    if (orientation == Portrait || orientation == PortraitUpsideDown) {
        TurnDisplay(Orientation::Portrait);
    } else if (orientation == LandscapeLeft || orientation == LandscapeRight) {
        TurnDisplay(Orientation::Landscape);
    }
}

void UIManager::OnCreated() {
    m_ContainerManager = Object().GetComponentInChildren<ContainerManager>();
}

// A scene that turned the display before the first frame keeps it so.
void UIManager::OnStarted() {
    if (screenOrientation == ScreenOrientation::Unknown) {
        SwitchScreenOrientation(ScreenOrientation::Portrait);
    }
}

// The screens' disable hooks use the other managers, so they run now, while all of those are still there.
void UIManager::OnQuit() {
    CloseAllView(true);
}

// Covers a manager that is destroyed without a quit.
void UIManager::OnDestroyed() {
    CloseAllView(true);
}

}  // namespace marlune
