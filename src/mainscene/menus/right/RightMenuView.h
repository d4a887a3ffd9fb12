// The right menu's widgets.
#pragma once

#include "core/ui/ViewBase.h"
#include "mainscene/menus/MenuHints.h"
#include "mainscene/menus/right/IRightMenuView.h"

namespace marlune {

// Red dots and looping animations are both left to m_Hints. The loops start once the menu has been
// shown and are stopped when the view is disabled.
class RightMenuView : public ViewBase<IRightMenuView> {
public:
    void SetNewByName(const std::string& name, bool isNew) override;
    void OnShowComplete() override;

private:
    void onViewAwake() override;
    void onViewDisable() override { m_Hints.StopLoops(); }
    void StartMenuTweens() const { m_Hints.StartLoops(); }

    MenuHints m_Hints{AllEnum::MainAnimation::Move};
};

}  // namespace marlune
