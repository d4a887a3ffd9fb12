// Offers the currency that the blackboard's COMMON_Add_WEALTH_INFO names, and claims it once an ad has been watched.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "data/DataEnums.h"
#include "mainscene/wealth/add/IAddWealthView.h"

namespace marlune {

class AddWealthViewControl : public ViewBaseControl<IAddWealthView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;

    void UpdatePanel();
    void GetClick();
    void Close();

    AllEnum::AdTypeTime m_Kind{};
};

}  // namespace marlune
