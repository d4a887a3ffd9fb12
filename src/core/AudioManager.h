// Plays one looping piece of music and one effect at a time. It reads the player's settings once, when it is made;
// the setters change only the sound, and storing the settings is the caller's business. It sits on the persistent root.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/SingletonComponent.h"

namespace marlune {

class AudioClip;
class AudioSource;

enum class AudioBgmResType {
    ABRT_GS_GAMESCENE,
    ABRT_GS_GAMESUCESS,
    ABRT_GS_GAMEFAULT,
    ABRT_GS_FISHTANKSCENE,
    ABRT_GS_MAINSCENE,
    ABRT_GS_SHOPSCENE,
};

enum class AudioEffectResType { AERT_COM_BUTTONCLICK };

class AudioManager : public SingletonComponent<AudioManager> {
public:
    // Each does nothing at all while muted, so unmuting does not start what was skipped.
    void PlayBGMAudio(AudioBgmResType audioResType, int resId);
    void PlayEffectAudio(AudioEffectResType audioResType, int resId);

    // Volumes are kept between 0 and 1.
    void SetBgmVolume(float bgmVolume);
    void SetEffectVolume(float effectVolume);
    void SetBgmMute(bool isBgmMute);
    void SetEffectMute(bool isEffectMute);

    // Empty for an unknown kind.
    static std::string GetResPath(AudioBgmResType audioResType);
    static std::string GetResPath(AudioEffectResType audioResType);

protected:
    void OnCreated() override;

private:
    void InitConfig();
    // False when there is no such clip.
    bool Play(AudioSource& source, const std::string& folder, int resId);

    std::map<std::string, std::shared_ptr<AudioClip>> m_AudioClip_Dic;
    Ref<AudioSource> m_BgAudioSource;
    Ref<AudioSource> m_EffectAudioSource;
    float m_Bgm_Volume = 1;
    float m_Effect_Volume = 1;
    bool m_IsBgmMute = false;
    bool m_IsEffectMute = false;
};

// The sound that nearly every button makes.
void PlayClickSound();

}  // namespace marlune
