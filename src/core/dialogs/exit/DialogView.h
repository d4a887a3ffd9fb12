// The widgets of the dialog that asks whether to leave a level. Its texts follow the player's language.
#pragma once

#include "core/LanguageManager.h"
#include "core/dialogs/exit/IDialogView.h"
#include "core/ui/ViewBase.h"

namespace marlune {

class Animator;
class Button;
class Text;

class DialogView : public ViewBase<IDialogView>, public ILanguage {
public:
    void UpdateText(const LanguageInfo& languageStr) override;
    void OnShowComplete() override;

private:
    void onViewAwake() override;
    void onViewEnable() override;
    void onViewDisable() override;

    Ref<Button> okButton;
    Ref<Button> noButton;
    Ref<Text> Txt_ExitTipTitle;
    Ref<Text> Txt_ExitTipMsg;
    Ref<Animator> m_Animator;
};

}  // namespace marlune
