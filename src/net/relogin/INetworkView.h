// What the re-login controller sees of its screen.
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

class INetworkView : public IViewBase {
public:
    virtual void ShowWaitHint() = 0;
    virtual void ShowReLogin() = 0;
    virtual void SetReLoginClick(Action action) = 0;

protected:
    ~INetworkView() = default;
};

}  // namespace marlune
