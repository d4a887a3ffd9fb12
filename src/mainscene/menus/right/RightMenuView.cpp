/*
 * Names the five buttons, registers each with the hints that show its red dot, and starts the hint
 * loops shortly after the menu has been shown.
 */
#include "mainscene/menus/right/RightMenuView.h"

#include "core/AudioManager.h"
#include "core/log/QXDebug.h"
#include "engine/ui/Button.h"
#include "mainscene/menus/right/RightMenuViewControl.h"

namespace marlune {
namespace {

constexpr double kHintDelay = 0.1;

}  // namespace

void RightMenuView::SetNewByName(const std::string& name, bool isNew) {
    // A name that the hints refuse is logged, and the menu carries on.
    if (!m_Hints.ShowDot(name, isNew)) {
        QXDebug::Error("非法设置红点提醒");
    }
}

void RightMenuView::OnShowComplete() {
    ViewBase::OnShowComplete();
    if (Object().IsActive()) {
        CallAfter(kHintDelay, [this] { StartMenuTweens(); });
    }
}

void RightMenuView::onViewAwake() {
    SetViewControl<RightMenuViewControl>();
    m_UnknownButtonError = "非法绑定按钮事件";
    // Each name is also the last part of the object's path, so the scene and this list must change
    // together.
    for (const std::string name : {"Mail", "CheckIn", "Wish", "Rank", "Setting"}) {
        Button& button = NameButton(name, "Menu/Scroll/Grid/" + name);
        button.onClick.Add(PlayClickSound);
        m_Hints.Add(name, button.Object());
    }
}

}  // namespace marlune
