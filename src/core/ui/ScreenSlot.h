// How a screen is opened: keep a slot for it, and call Show and Close.
//
//     ScreenSlot m_ExitDialog{ScreenFolder::kGame, UIViewName::UIVN_GAME_EXIT_CURRENT_LEVEL};
//
// The screen is loaded on first need, and again if it was destroyed. Slots for one screen share it through the cache.
#pragma once

#include <string>

#include "core/AssetsNameStrings.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class ScreenSlot {
public:
    ScreenSlot(std::string folder, std::string name) : m_Folder(std::move(folder)), m_Name(std::move(name)) {}

    // Both give the screen's object, which is empty when it cannot be loaded.
    Ref<SceneObject> Load();
    Ref<SceneObject> Show();
    // Does nothing when this slot has not loaded the screen.
    void Close() const;

    // Empty until it is loaded.
    Ref<SceneObject> Get() const { return m_View; }
    bool IsShown() const { return m_View && m_View->IsActive(); }

private:
    std::string m_Folder;
    std::string m_Name;
    Ref<SceneObject> m_View;
};

}  // namespace marlune
