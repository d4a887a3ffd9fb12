// The settings popup's widgets. Its minus and plus buttons move the sliders as a drag would.
#pragma once

#include "core/ui/ViewBase.h"
#include "mainscene/settings/IMacineConfigView.h"

namespace marlune {

class Slider;

class MacineConfigView : public ViewBase<IMacineConfigView> {
public:
    void InitView(float bgmVol, float effectVol) override;
    void SetBgmSliderOnValueChange(std::function<void(float)> onValueChange) override;
    void SetEffectSliderOnValueChange(std::function<void(float)> onValueChange) override;

private:
    void onViewAwake() override;
    Slider& WireVolumeRow(const SceneObject& row);

    Ref<Slider> Slider_BgmVol;
    Ref<Slider> Slider_EffectVol;
    float m_VolDetal = 0.05f;
};

}  // namespace marlune
