/*
 * Shows the login screen and plays its entrance, while LoginViewControl decides what the buttons
 * do. onViewAwake finds the widgets and notes where they rest, onViewEnable hides two of them,
 * OnShowComplete starts the entrance, and onViewDisable puts the moved widgets back so that the
 * next showing starts from the same layout. StartGame and SetShow swap the start button for the
 * blinking tip or the greeting.
 */
#include "mainscene/login/LoginView.h"

#include "core/AudioManager.h"
#include "core/ui/TweenAnimationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mainscene/login/LoginViewControl.h"

namespace marlune {
namespace {

constexpr float kBlinkSeconds = 2;
constexpr float kBlinkDelay = 0.5f;

constexpr std::pair<const char*, const char*> kButtons[] = {
    {"StartBtn", "StartPanel/StartBtn"},         {"SinaBtn", "LoginPanel/Login/SinaBtn"},
    {"WeixinBtn", "LoginPanel/Login/WeixinBtn"}, {"QQBtn", "LoginPanel/Login/QQBtn"},
    {"HelpBtn", "LoginPanel/Func/HelpBtn"},      {"SettingsBtn", "LoginPanel/Func/SettingsBtn"},
};

// The tweens are stopped first, since one still running would overwrite the values set here.
void PutBack(SceneObject& widget, Vec2 position) {
    Tween::KillAllOf(widget);
    widget.SetAnchoredPosition(position);
    widget.SetLocalRotation(kNoRotation);
    widget.Require<Image>().color = kWhite;
}

}  // namespace

void LoginView::SetButtonClicKEvent(const std::string& name, Action action) {
    ButtonAddAction(name, std::move(action));
}

void LoginView::ShowLoginPanel() {
    // The panels are found by their order below the root, so moving the children in the prefab
    // changes which one is shown.
    Object().ChildAt(0).SetActive(true);
    Object().ChildAt(1).SetActive(false);
}

void LoginView::StartGame(Action action) {
    showGO->SetActive(false);
    // Without this, a second sync would add a second action and one tap would start the game
    // twice.
    startPanelBtn->onClick.Clear();
    startPanelBtn->onClick.Add(this, std::move(action));
    startBtn->Object().SetActive(false);
    // A second tap on the start button brings a second sync, and the tip is blinking by then.
    if (Tween::CountOf(*tipText) == 0) {
        // After the delay the alpha takes 2 seconds to reach 1 and 2 seconds to return, so one
        // blink lasts 4 seconds.
        Tween::Fade(*tipText, 1, kBlinkSeconds).SetLoops(Tween::kForever, Loop::PingPong).SetDelay(kBlinkDelay);
    }
    tipText->Object().SetActive(true);
}

void LoginView::SetShow(bool isShow) {
    // False changes nothing; the greeting is taken down by StartGame.
    if (isShow) {
        showGO->SetActive(true);
        startBtn->Object().SetActive(false);
    }
}

void LoginView::OnShowComplete() {
    ViewBase::OnShowComplete();
    if (Object().IsActive()) {
        TweenAnimationManager::SetShow(*rect_Icon, false);
        TweenAnimationManager::SetShow(*img_Sun, true);
        TweenAnimationManager::SetShow(startBtn->Object(), false);
    }
}

void LoginView::onViewAwake() {
    SetViewControl<LoginViewControl>();
    for (const auto& [name, path] : kButtons) {
        NameButton(name, path).onClick.Add(PlayClickSound);
    }
    startBtn = Require<Button>("StartPanel/StartBtn");
    startPanelBtn = Require<Button>("StartPanel");
    startPanelBtn->onClick.Add(PlayClickSound);
    tipText = Require<Text>("StartPanel/Tip");
    showGO = Child("StartPanel/Show");
    rect_Icon = Child("StartPanel/Icon");
    img_Sun = Child("StartPanel/Sun");
    // Read before any entrance has moved the widgets, as PutBack returns them to these positions.
    pos_Rect_Icon = rect_Icon->AnchoredPosition();
    pos_Sun = img_Sun->AnchoredPosition();
    pos_Btn_Start = startBtn->Object().AnchoredPosition();
}

// Both would otherwise be seen in place for the frame before their entrance.
void LoginView::onViewEnable() {
    rect_Icon->SetActive(false);
    startBtn->Object().SetActive(false);
}

void LoginView::onViewDisable() {
    StopAllRoutines();
    PutBack(*rect_Icon, pos_Rect_Icon);
    PutBack(*img_Sun, pos_Sun);
    PutBack(startBtn->Object(), pos_Btn_Start);
}

}  // namespace marlune
