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
constexpr const char* kTypingRoutine = "showMessageText";

}  // namespace

void GameGuideView::LoadDialogStyle(const std::string& styleName, Action nextAction) {
    if (styleName.empty()) {
        return;
    }
    if (!m_DialogViewGo || styleName != m_LastLoadDialog) {
        if (m_DialogViewGo) {
            m_DialogViewGo->DestroyNow();
        }
        if (const auto prefab = ResManager::Instance().Load<Prefab>(kStyleFolder, styleName, true)) {
            m_DialogViewGo = prefab->Instantiate(Object());
        }
    }
    m_DialogViewGo->SetActive(true);
    Txt_DialogMessage = m_DialogViewGo->Require<Text>("DialogPos/Txt_DialogMessage");
    Txt_DialogMessage->SetText("");
    Btn_NextMessage = m_DialogViewGo->Require<Button>("DialogPos/Btn_NextMessage");
    Btn_NextMessage->Object().SetActive(false);
    Btn_NextMessage->onClick.Clear();
    Btn_NextMessage->onClick.Add(this, std::move(nextAction));
    m_LastLoadDialog = styleName;
}

void GameGuideView::HideMessageDialog() {
    if (m_DialogViewGo) {
        m_DialogViewGo->SetActive(false);
    }
}

void GameGuideView::ShowText(const std::string& text, bool typewriter) {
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
