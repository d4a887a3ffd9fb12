// The widgets of the tutorial's dialog. The speech panel is a prefab of its own, which each step names.
#pragma once

#include "core/ui/ViewBase.h"
#include "levelmeta/guide/IGameGuideView.h"

namespace marlune {

class Text;

class GameGuideView : public ViewBase<IGameGuideView> {
public:
    void LoadDialogStyle(const std::string& styleName, Action nextAction) override;
    void HideMessageDialog() override;
    void ShowText(const std::string& text, bool typewriter) override;
    void SetShowMsgComplete(Action action) override { m_CompleteShowMsg = std::move(action); }

    // Lets touches through the mask in one area of the screen, until the next step.
    void OpenWindow(Rect screenArea);

private:
    static constexpr float m_MsgWaitTime = 0.05f;

    void onViewAwake() override;
    void onViewEnable() override { OpenWindow({}); }
    Routine showMessageText();
    void CompleteMessage();

    Ref<SceneObject> m_DialogViewGo;
    std::string m_LastLoadDialog;
    Ref<Text> Txt_DialogMessage;
    Ref<Button> Btn_NextMessage;
    std::string m_MessageText;
    Action m_CompleteShowMsg;
};

}  // namespace marlune
