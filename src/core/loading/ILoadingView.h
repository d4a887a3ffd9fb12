// What the loading screens' controller sees of each of them.
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

class ILoadingView : public IViewBase {
public:
    // In percent.
    virtual void UpdateLoadingProcess(int loadingProcess) = 0;
};

}  // namespace marlune
