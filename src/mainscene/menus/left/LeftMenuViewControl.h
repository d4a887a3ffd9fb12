// Lists the sea areas that the player has opened. A first tap selects one, and a second goes there.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "mainscene/menus/left/ILeftMenuView.h"

namespace marlune {

class LeftMenuViewControl : public ViewBaseControl<ILeftMenuView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;

    void InitSeaAreaPanel();
    void SetSeaAreaItemInfo() const;
    void GridClick(int index);
    void Up_Btn_Onclick();
    void Down_Btn_Onclick();
    static void Activity_Btn_Onclick();
    static void Gift_Btn_Onclick();

    int m_SelectedIndex = -1;
    int m_UnlockedCount = 0;
    int m_MapId = 0;
};

}  // namespace marlune
