/*
 * Finds its two panels and the button by name when the view awakes, hides both panels, and from
 * then on shows just one of them at a time.
 */
#include "net/relogin/NetworkView.h"

#include "engine/ui/Button.h"
#include "net/relogin/NetworkViewControl.h"

namespace marlune {

void NetworkView::SetReLoginClick(Action action) {
    m_Btn_ReLogin->onClick.Add(this, std::move(action));
}

void NetworkView::onViewAwake() {
    SetViewControl<NetworkViewControl>();
    m_WaitHint = Child("WaitHint");
    m_ReLogin = Child("ReLogin");
    m_Btn_ReLogin = Require<Button>("ReLogin/Btn_ReLogin");
    ShowPanels(false, false);
}

void NetworkView::ShowPanels(bool waitHint, bool reLogin) {
    m_WaitHint->SetActive(waitHint);
    m_ReLogin->SetActive(reLogin);
}

}  // namespace marlune
