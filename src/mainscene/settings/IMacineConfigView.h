// The settings popup, with a slider for the music and one for the effects.
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

class IMacineConfigView : public IViewBase {
public:
    virtual void InitView(float bgmVol, float effectVol) = 0;
    virtual void SetBgmSliderOnValueChange(std::function<void(float)> onValueChange) = 0;
    virtual void SetEffectSliderOnValueChange(std::function<void(float)> onValueChange) = 0;
};

}  // namespace marlune
