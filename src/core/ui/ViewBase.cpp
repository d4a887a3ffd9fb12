/*
 * Passes the engine's callbacks to the view and then to its controller, and keeps the list of
 * named buttons. NameButton fills that list, so it has to run before AddToNamedButtons, which adds
 * an action only to buttons already listed.
 */
#include "core/ui/ViewBase.h"

#include <algorithm>

#include "engine/ui/Button.h"

namespace marlune {

void ScreenView::OnShowComplete() {
    if (m_control) {
        m_control->onViewShowComplete();
    }
}

Button& ScreenView::NameButton(const std::string& name, std::string_view path) {
    Button& button = Require<Button>(path);
    m_NamedButtons.emplace_back(name, button);
    return button;
}

void ScreenView::AddToNamedButtons(const std::string& name, const Action& action) {
    const auto hasName = [&](const auto& named) { return named.first == name; };
    if (m_UnknownButtonError != nullptr && std::ranges::none_of(m_NamedButtons, hasName)) {
        Console::Error(m_UnknownButtonError);
    }
    for (const auto& [buttonName, button] : m_NamedButtons) {
        if (buttonName == name) {
            button->onClick.Add(this, action);
        }
    }
}

void ScreenView::OnCreated() {
    RunHooks(&ScreenView::onViewAwake, &ScreenControl::onViewControlAwake);
}

void ScreenView::OnActivated() {
    RunHooks(&ScreenView::onViewEnable, &ScreenControl::onViewControlEnable);
}

void ScreenView::OnStarted() {
    RunHooks(&ScreenView::onViewStart, &ScreenControl::onViewControlStart);
}

void ScreenView::OnFrame() {
    RunHooks(&ScreenView::onViewUpdate, &ScreenControl::onViewControlUpdate);
}

void ScreenView::OnDeactivated() {
    if (m_control) {
        // Unbinding first keeps bus messages from reaching the controller while the disable hooks
        // tidy up.
        m_control->m_Binding.Unbind();
    }
    RunHooks(&ScreenView::onViewDisable, &ScreenControl::onViewControlDisable);
}

void ScreenView::OnDestroyed() {
    RunHooks(&ScreenView::onViewDestroy, &ScreenControl::onViewControlDestroy);
}

void ScreenView::RunHooks(void (ScreenView::*viewHook)(), void (ScreenControl::*controlHook)()) {
    (this->*viewHook)();
    // Tested after the view's hook, because onViewAwake is where the controller is made; its own
    // awake hook then still runs in the same pass.
    if (m_control) {
        (m_control.get()->*controlHook)();
    }
}

}  // namespace marlune
