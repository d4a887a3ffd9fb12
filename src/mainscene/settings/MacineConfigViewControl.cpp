/*
 * Loads the stored volumes into the sliders and carries their moves into the settings record and
 * the audio channels. The listeners are set on waking but the record is fetched on enabling, and
 * it must be there before a slider reports a move, as both setters write through it.
 */
#include "mainscene/settings/MacineConfigViewControl.h"

#include "core/AudioManager.h"
#include "data/player/UserDataRoot.h"

namespace marlune {

void MacineConfigViewControl::onViewControlAwake() {
    View().SetBgmSliderOnValueChange([this](float volume) { SetMusicVolume(volume); });
    View().SetEffectSliderOnValueChange([this](float volume) { SetEffectVolume(volume); });
}

void MacineConfigViewControl::onViewControlEnable() {
    m_MacineConfigInfo = UserDataRoot::Instance().GetMacineConfigData().GetMacineConfigInfo();
    View().InitView(m_MacineConfigInfo->BgmVolume, m_MacineConfigInfo->EffectVolume);
}

void MacineConfigViewControl::SetMusicVolume(float volume) const {
    AudioManager& audio = AudioManager::Instance();
    m_MacineConfigInfo->BgmVolume = volume;
    // The mute switch is touched only when it has to flip: 0.05 to 0 mutes, 0 to 0.05 unmutes, 0.5
    // to 0.45 leaves it alone.
    if (const bool isMute = volume == 0; isMute != m_MacineConfigInfo->IsBgmMute) {
        m_MacineConfigInfo->IsBgmMute = isMute;
        audio.SetBgmMute(isMute);
    }
    audio.SetBgmVolume(volume);
}

void MacineConfigViewControl::SetEffectVolume(float volume) const {
    AudioManager& audio = AudioManager::Instance();
    m_MacineConfigInfo->EffectVolume = volume;
    if (const bool isMute = volume == 0; isMute != m_MacineConfigInfo->IsEffectMute) {
        m_MacineConfigInfo->IsEffectMute = isMute;
        audio.SetEffectMute(isMute);
    }
    audio.SetEffectVolume(volume);
}

}  // namespace marlune
