/*
 * Connects the popup's sliders and buttons with its controller. The slider references are filled
 * on waking, and the other methods rely on them. A step button only sets its slider's value; the
 * slider's change event then carries it to the controller's listener.
 */
#include "mainscene/settings/MacineConfigView.h"

#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "mainscene/settings/MacineConfigViewControl.h"

namespace marlune {
namespace {

// Twenty steps down from full do not quite add up to it, and what is left over must not keep the channel unmuted.
constexpr float kRoundingResidue = 1e-4f;

void StepVolume(Slider& slider, float step) {
    const float volume = slider.Value() + step;
    slider.SetValue(volume < kRoundingResidue ? 0 : Clamp01(volume));
}

}  // namespace

void MacineConfigView::InitView(float bgmVol, float effectVol) {
    Slider_BgmVol->SetValue(Clamp01(bgmVol));
    Slider_EffectVol->SetValue(Clamp01(effectVol));
}

void MacineConfigView::SetBgmSliderOnValueChange(std::function<void(float)> onValueChange) {
    Slider_BgmVol->onValueChanged.Add(this, std::move(onValueChange));
}

void MacineConfigView::SetEffectSliderOnValueChange(std::function<void(float)> onValueChange) {
    Slider_EffectVol->onValueChanged.Add(this, std::move(onValueChange));
}

void MacineConfigView::onViewAwake() {
    SetViewControl<MacineConfigViewControl>();
    Slider_BgmVol = WireVolumeRow(Child("AnimGo/Content/SetBgmVolume"));
    Slider_EffectVol = WireVolumeRow(Child("AnimGo/Content/SetEffectVolume"));
    Require<Button>("AnimGo/Btn_Exit").onClick.Add(this, [this] {
        // A second click during the closing must not ask for another close.
        if (!UIManager::Instance().IsClosing(Object())) {
            UIManager::Instance().CloseView(Object());
        }
    });
}

// Both rows use the same child names. The click handlers copy the slider's reference, since the
// local one is gone by the time they run.
Slider& MacineConfigView::WireVolumeRow(const SceneObject& row) {
    const Ref<Slider> slider = row.Require<Slider>("SliderVol");
    row.Require<Button>("Btn_Reduce").onClick.Add(this, [this, slider] { StepVolume(*slider, -m_VolDetal); });
    row.Require<Button>("Btn_Add").onClick.Add(this, [this, slider] { StepVolume(*slider, m_VolDetal); });
    return *slider;
}

}  // namespace marlune
