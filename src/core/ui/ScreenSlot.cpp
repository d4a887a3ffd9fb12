/*
 * Asks UIManager for the screen whenever the slot's reference is empty, and shows or closes it
 * through UIManager as well.
 */
#include "core/ui/ScreenSlot.h"

#include "core/ui/UIManager.h"

namespace marlune {

Ref<SceneObject> ScreenSlot::Load() {
    if (!m_View) {
        UIManager::Instance().GetView(m_Folder, m_Name, m_View, true);
    }
    return m_View;
}

Ref<SceneObject> ScreenSlot::Show() {
    const Ref<SceneObject> view = Load();
    UIManager::Instance().ShowView(view);
    return view;
}

void ScreenSlot::Close() const {
    if (m_View) {
        UIManager::Instance().CloseView(m_View);
    }
}

}  // namespace marlune
