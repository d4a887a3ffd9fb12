/*
 * Finds the dialog's widgets on awaking and keeps its title and message in the current language
 * while it is enabled. Enabling writes both texts and then registers for changes; disabling ends
 * the registration.
 */
#include "core/dialogs/exit/DialogView.h"

#include "core/dialogs/exit/DialogViewControl.h"
#include "data/tables/LanguageData.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace marlune {

void DialogView::UpdateText(const LanguageInfo& languageStr) {
    Txt_ExitTipTitle->SetText(languageStr.GameScene_ExitView_TipTitle);
    Txt_ExitTipMsg->SetText(languageStr.GameScene_ExitView_TipMsg);
}

void DialogView::OnShowComplete() {
    ViewBase::OnShowComplete();
    // Fired from here so that the animation on "Mask" waits until the show is complete.
    m_Animator->SetTrigger("Animation");
}

void DialogView::onViewAwake() {
    SetViewControl<DialogViewControl>();
    // The control refers to the buttons by "OK" and "NO", so a renamed one would lose its action.
    okButton = NameButton("OK", "Mask/Panel/OkButton");
    noButton = NameButton("NO", "Mask/Panel/NoButton");
    Txt_ExitTipTitle = Require<Text>("Mask/Panel/BG/Txt_ExitTipTitle");
    Txt_ExitTipMsg = Require<Text>("Mask/Panel/BG/Txt_ExitTipMsg");
    m_Animator = Require<Animator>("Mask");
}

// The language may have changed while the dialog was not listening.
void DialogView::onViewEnable() {
    UpdateText(LanguageManager::Instance().LanguageInfo());
    LanguageManager::Instance().RegisterLanguage(*this);
}

void DialogView::onViewDisable() {
    // Pairs with the registration in onViewEnable, so a disabled dialog is no longer on the list.
    LanguageManager::Instance().RemoveLanguage(*this);
}

}  // namespace marlune
