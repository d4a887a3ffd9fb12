// Plays one clip at a time. Without a window or a sound card it keeps the same state and makes no sound.
//
//     "AudioSource": {"clip": "Audio/Bgm/ShopScene/ShopBgm/1", "loop": true, "volume": 0.8}
#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace marlune {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    void ListFields(FieldList& fields) override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    // Stops what was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Starts the clip from its beginning, or from where it was paused. Does nothing without a clip or on an inactive
    // source.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

    bool IsLooping() const { return m_Loop; }
    // Changing this while the clip plays starts it again.
    void SetLoop(bool loop);

    float Volume() const { return m_Volume; }
    // Kept between 0 and 1.
    void SetVolume(float volume);

    // A muted source plays on unheard.
    bool IsMuted() const { return m_Mute; }
    void SetMute(bool mute);

    // Whether the clip starts whenever the source becomes active.
    bool PlaysOnCreation() const { return m_PlayOnCreation; }
    void SetPlayOnCreation(bool play) { m_PlayOnCreation = play; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ApplyVolume() const;

    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_PlayOnCreation = true;

    std::optional<double> m_StartTime;
    std::optional<double> m_PauseTime;
    // The mixer channel, held from Play until Stop.
    std::optional<int> m_Channel;
};

void RegisterAudioComponents();

}  // namespace marlune
