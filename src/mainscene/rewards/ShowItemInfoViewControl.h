// Shows the rewards that wait under the blackboard's SHOW_ITEM_INFO, and leaves an empty list there when it closes.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "mainscene/rewards/IShowItemInfoView.h"

namespace marlune {

class ShowItemInfoViewControl : public ViewBaseControl<IShowItemInfoView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    void onViewControlEnable() override;
    void onViewControlDisable() override;
};

}  // namespace marlune
