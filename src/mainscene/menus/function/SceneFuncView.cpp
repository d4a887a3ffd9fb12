/*
 * Names the bar's buttons, gives each a click sound and runs their hints, while
 * SceneFuncViewControl supplies the actions.
 */
#include "mainscene/menus/function/SceneFuncView.h"

#include "core/AudioManager.h"
#include "core/log/QXDebug.h"
#include "core/ui/UIManager.h"
#include "engine/device/Display.h"
#include "engine/ui/Button.h"
#include "mainscene/menus/function/SceneFuncViewControl.h"

namespace marlune {

// The canvas takes its size from the display, so all that a size decides is which way the display is turned.
void SceneFuncView::SwitchScreen(int widht, int height) {
    QXDebug::Log("变换屏幕");
    // Given 1080 by 1920, an upright display yields true and turns to landscape, and a display in
    // landscape yields false and turns back.
    const bool isWide = Display::GetOrientation() == Orientation::Portrait ? height > widht : widht > height;
    UIManager::Instance().SwitchScreenOrientation(isWide ? ScreenOrientation::LandscapeLeft
                                                         : ScreenOrientation::Portrait);
}

void SceneFuncView::OnShowComplete() {
    ViewBase::OnShowComplete();
    if (Object().IsActive()) {
        m_Hints.StartLoops();
    }
}

void SceneFuncView::onViewAwake() {
    SetViewControl<SceneFuncViewControl>();
    NameButton("Fishing", "FunctionPanel/Fishing").onClick.Add(PlayClickSound);
    // "Fishing" is left out of the hints, so it has no dot and no loop.
    for (const std::string name : {"FishTank", "Shop", "Diary"}) {
        Button& button = NameButton(name, "FunctionPanel/Grid/" + name);
        button.onClick.Add(PlayClickSound);
        m_Hints.Add(name, button.Object());
    }
}

}  // namespace marlune
