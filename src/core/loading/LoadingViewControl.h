// Hands the scene loader's progress to a loading screen while that is shown.
#pragma once

#include "core/loading/ILoadingView.h"
#include "core/ui/ViewBaseControl.h"

namespace marlune {

class LoadingViewControl : public ViewBaseControl<ILoadingView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void UpdateLoadingProcess(int loadingProcess) { View().UpdateLoadingProcess(loadingProcess); }

private:
    struct BindProcesser;

    void onViewControlEnable() override;
};

}  // namespace marlune
