// The health bar that hangs over the target fish.
#pragma once

#include "core/ui/IViewBase.h"
#include "engine/base/Math.h"

namespace marlune {

class IFishHealthView : public IViewBase {
public:
    virtual void UpdateView(float curHealthRate) = 0;
    virtual void SetViewActive(bool active) = 0;
    virtual void UpdateHealthPos(Vec3 position) = 0;
};

}  // namespace marlune
