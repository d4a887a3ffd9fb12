/*
 * Fetches the waiting overlay on the first show, keeps the reference, and has UIManager show and
 * close it.
 */
#include "core/overlays/WaitingPanelManager.h"

#include "core/AssetsNameStrings.h"
#include "core/overlays/WaitingPanelView.h"
#include "core/ui/UIManager.h"

namespace marlune {

void WaitingPanelManager::ShowWaitingPanel() {
    if (!m_waitingPanelView) {
        Ref<SceneObject> screen;
        UIManager::Instance().GetView(ScreenFolder::kCommon, UIViewName::UIVN_COMMON_WAITINGPANEL, screen, false);
        m_waitingPanelView = screen->Require<WaitingPanelView>();
    }
    UIManager::Instance().ShowView(m_waitingPanelView->Object());
}

void WaitingPanelManager::CloseWaitingPanel() {
    // A close before the first show has nothing to hide, and does not load the overlay just for
    // that.
    if (m_waitingPanelView) {
        m_waitingPanelView->Object().SetActive(false);
        UIManager::Instance().CloseView(m_waitingPanelView->Object());
    }
}

}  // namespace marlune
