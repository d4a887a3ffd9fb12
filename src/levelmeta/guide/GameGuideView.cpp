#include "levelmeta/guide/GameGuideView.h"

#include "core/resource/ResManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levelmeta/guide/GameGuideViewControl.h"

namespace marlune {
namespace {

constexpr const char* kStyleFolder = "Prefabs/UI/CommonScene/GuideView";
// For messages that come before any step has named a style.
constexpr const char* kDefaultStyle = "DialogMiddle";
constexpr const char* kTypingRoutine = "showMessageText";

}  // namespace

// An empty name keeps the style that is loaded, but a first step with messages and no style shows them in the
// default one, rather than nowhere.
void GameGuideView::LoadDialogStyle(const std::string& styleName, Action nextAction) {
    const std::string name = !styleName.empty() || m_DialogViewGo ? styleName : kDefaultStyle;
    if (name.empty()) {
        return;
    }
    if (!m_DialogViewGo || name != m_LastLoadDialog) {
        if (m_DialogViewGo) {
            m_DialogViewGo->DestroyNow();
        }
        if (const auto prefab = ResManager::Instance().Load<Prefab>(kStyleFolder, name, true)) {
            m_DialogViewGo = prefab->Instantiate(Object());
        }
    }
    if (!m_DialogViewGo) {
        return;
    }
    m_DialogViewGo->SetActive(true);
    Txt_DialogMessage = m_DialogViewGo->Require<Text>("DialogPos/Txt_DialogMessage");
    Txt_DialogMessage->SetText("");
    Btn_NextMessage = m_DialogViewGo->Require<Button>("DialogPos/Btn_NextMessage");
    Btn_NextMessage->Object().SetActive(false);
    Btn_NextMessage->onClick.Clear();
    Btn_NextMessage->onClick.Add(this, std::move(nextAction));
    m_LastLoadDialog = name;
}

void GameGuideView::HideMessageDialog() {
    if (m_DialogViewGo) {
        m_DialogViewGo->SetActive(false);
    }
}

// Without a style, which the loader has already reported, a message counts as read at once: the tutorial goes on.
void GameGuideView::ShowText(const std::string& text, bool typewriter) {
    if (!Btn_NextMessage) {
        m_CompleteShowMsg();
        return;
    }
    Btn_NextMessage->Object().SetActive(false);
    StopRoutine(kTypingRoutine);
    m_MessageText = text;
    if (typewriter) {
        StartRoutine(showMessageText(), kTypingRoutine);
    } else {
        CompleteMessage();
    }
}

void GameGuideView::OpenWindow(Rect screenArea) {
    SceneObject& window = Child("Window");
    window.SetAnchoredPosition(screenArea.min);
    window.SetSize(screenArea.Size());
}

void GameGuideView::onViewAwake() {
    SetViewControl<GameGuideViewControl>();
}

Routine GameGuideView::showMessageText() {
    const int length = CharacterCount(m_MessageText);
    for (int typed = 1; typed <= length; ++typed) {
        Txt_DialogMessage->SetText(FirstCharacters(m_MessageText, typed));
        co_await WaitSeconds(m_MsgWaitTime);
    }
    CompleteMessage();
}

void GameGuideView::CompleteMessage() {
    Txt_DialogMessage->SetText(m_MessageText);
    Btn_NextMessage->Object().SetActive(true);
    m_CompleteShowMsg();
}

}  // namespace marlune
