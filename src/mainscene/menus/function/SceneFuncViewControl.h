// Leads from the function bar to the next level, the tank, the shop and the diary.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "mainscene/menus/function/ISceneFuncView.h"

namespace marlune {

class SceneFuncViewControl : public ViewBaseControl<ISceneFuncView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void SetMessage() const;

    static void Fishing_Btn_Click();
    static void FishTank_Btn_Click();
    static void Shop_Btn_Click();
    static void Diary_Btn_Click();
};

}  // namespace marlune
