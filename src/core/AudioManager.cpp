/*
 * Plays clips through two audio sources, one for music and one for effects, which are made when
 * the component is created. A request turns its kind into a folder; Play then takes the clip from
 * the cache or loads it, and starts it on the source. The setters store a value and pass it
 * straight on to a source, so both sources must exist before the settings are applied.
 */
#include "core/AudioManager.h"

#include <algorithm>

#include "core/resource/ResManager.h"
#include "data/player/UserDataRoot.h"
#include "engine/audio/AudioSource.h"

namespace marlune {
namespace {

const std::map<AudioBgmResType, std::string> kMusicFolders = {
    {AudioBgmResType::ABRT_GS_GAMESCENE, "Audio/Bgm/GameScene/GameLevel"},
    {AudioBgmResType::ABRT_GS_GAMESUCESS, "Audio/Bgm/GameScene/LevelSucess"},
    {AudioBgmResType::ABRT_GS_GAMEFAULT, "Audio/Bgm/GameScene/LevelFault"},
    {AudioBgmResType::ABRT_GS_FISHTANKSCENE, "Audio/Bgm/FishTankScene/FishTankBgm"},
    {AudioBgmResType::ABRT_GS_MAINSCENE, "Audio/Bgm/MainScene/MainBgm"},
    {AudioBgmResType::ABRT_GS_SHOPSCENE, "Audio/Bgm/ShopScene/ShopBgm"},
};
const std::map<AudioEffectResType, std::string> kEffectFolders = {
    {AudioEffectResType::AERT_COM_BUTTONCLICK, "Audio/Effect/Common/ButtonClick"},
};
constexpr int kClickId = 1;

}  // namespace

void AudioManager::PlayBGMAudio(AudioBgmResType audioResType, int resId) {
    // A muted request stops before Play, so nothing is loaded and the source keeps its present
    // clip.
    if (!m_IsBgmMute && Play(*m_BgAudioSource, GetResPath(audioResType), resId)) {
        m_BgAudioSource->SetLoop(true);
        m_BgAudioSource->SetVolume(m_Bgm_Volume);
        m_BgAudioSource->SetMute(m_IsBgmMute);
    }
}

void AudioManager::PlayEffectAudio(AudioEffectResType audioResType, int resId) {
    if (!m_IsEffectMute && Play(*m_EffectAudioSource, GetResPath(audioResType), resId)) {
        m_EffectAudioSource->SetVolume(m_Effect_Volume);
        m_EffectAudioSource->SetMute(m_IsEffectMute);
    }
}

void AudioManager::SetBgmVolume(float bgmVolume) {
    // A volume of 1.4 is stored as 1, and -0.2 as 0.
    m_Bgm_Volume = std::clamp(bgmVolume, 0.0f, 1.0f);
    m_BgAudioSource->SetVolume(m_Bgm_Volume);
}

void AudioManager::SetEffectVolume(float effectVolume) {
    m_Effect_Volume = std::clamp(effectVolume, 0.0f, 1.0f);
    m_EffectAudioSource->SetVolume(m_Effect_Volume);
}

void AudioManager::SetBgmMute(bool isBgmMute) {
    m_IsBgmMute = isBgmMute;
    m_BgAudioSource->SetMute(isBgmMute);
}

void AudioManager::SetEffectMute(bool isEffectMute) {
    m_IsEffectMute = isEffectMute;
    m_EffectAudioSource->SetMute(isEffectMute);
}

std::string AudioManager::GetResPath(AudioBgmResType audioResType) {
    return FolderOfKind(kMusicFolders, audioResType);
}

std::string AudioManager::GetResPath(AudioEffectResType audioResType) {
    return FolderOfKind(kEffectFolders, audioResType);
}

void AudioManager::OnCreated() {
    for (const Ref<AudioSource>& source : Object().GetComponents<AudioSource>()) {
        // Sources already on the object go at once, before the two new ones are added.
        source->DestroyNow();
    }
    m_BgAudioSource = Object().AddComponent<AudioSource>();
    m_BgAudioSource->SetLoop(true);
    m_EffectAudioSource = Object().AddComponent<AudioSource>();
    m_EffectAudioSource->SetPlayOnCreation(false);
    InitConfig();
}

void AudioManager::InitConfig() {
    const auto settings = UserDataRoot::Instance().GetMacineConfigData().GetMacineConfigInfo();
    SetBgmVolume(settings->BgmVolume);
    SetEffectVolume(settings->EffectVolume);
    SetBgmMute(settings->IsBgmMute);
    SetEffectMute(settings->IsEffectMute);
}

bool AudioManager::Play(AudioSource& source, const std::string& folder, int resId) {
    const std::string name = std::to_string(resId);
    // Folder and number form the key: ABRT_GS_MAINSCENE with 2 gives
    // "Audio/Bgm/MainScene/MainBgm/2". A failed load leaves an empty entry, so the next request
    // tries again.
    std::shared_ptr<AudioClip>& clip = m_AudioClip_Dic[folder + "/" + name];
    if (!clip) {
        clip = ResManager::Instance().Load<AudioClip>(folder, name, true);
    }
    if (!clip) {
        // The source has not been touched yet, so its previous clip stays in place.
        return false;
    }
    source.SetClip(clip);
    source.Play();
    return true;
}

void PlayClickSound() {
    AudioManager::Instance().PlayEffectAudio(AudioEffectResType::AERT_COM_BUTTONCLICK, kClickId);
}

}  // namespace marlune
