// Writes each move of a slider into the device's settings and applies it. A volume of zero mutes its channel.
#pragma once

#include <memory>

#include "core/ui/ViewBaseControl.h"
#include "mainscene/settings/IMacineConfigView.h"

namespace marlune {

struct MacineConfigInfo;

class MacineConfigViewControl : public ViewBaseControl<IMacineConfigView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void SetMusicVolume(float volume) const;
    void SetEffectVolume(float volume) const;

    std::shared_ptr<MacineConfigInfo> m_MacineConfigInfo;
};

}  // namespace marlune
