// The function bar's widgets.
#pragma once

#include "core/ui/ViewBase.h"
#include "mainscene/menus/MenuHints.h"
#include "mainscene/menus/function/ISceneFuncView.h"

namespace marlune {

// Passes red dots by name to m_Hints, whose loops start when the showing is complete and stop when
// the view is disabled. A name without a hint is ignored.
class SceneFuncView : public ViewBase<ISceneFuncView> {
public:
    void SwitchScreen(int widht, int height) override;
    void SetMessageByName(const std::string& name, bool isNew) override { m_Hints.ShowDot(name, isNew); }
    void OnShowComplete() override;

private:
    void onViewAwake() override;
    void onViewDisable() override { m_Hints.StopLoops(); }

    MenuHints m_Hints{AllEnum::MainAnimation::Shake};
};

}  // namespace marlune
