// The login screen's widgets and their entrance.
#pragma once

#include "core/ui/ViewBase.h"
#include "mainscene/login/ILoginView.h"

namespace marlune {

// Declares the view that LoginViewControl drives through ILoginView; its overrides either answer
// the control or follow the view's own life from awake to disable.
class Text;

class LoginView : public ViewBase<ILoginView> {
public:
    void SetButtonClicKEvent(const std::string& name, Action action) override;
    void ShowLoginPanel() override;
    void StartGame(Action action) override;
    void SetShow(bool isShow) override;
    void OnShowComplete() override;

private:
    void onViewAwake() override;
    void onViewEnable() override;
    void onViewDisable() override;

    // These references are filled in onViewAwake, so no method that uses them may run before it.
    Ref<Button> startBtn;
    Ref<Button> startPanelBtn;
    Ref<Text> tipText;
    Ref<SceneObject> showGO;
    Ref<SceneObject> rect_Icon;
    Ref<SceneObject> img_Sun;
    // Anchored positions at rest.
    Vec2 pos_Rect_Icon{0};
    Vec2 pos_Sun{0};
    Vec2 pos_Btn_Start{0};
};

}  // namespace marlune
