/*
 * Keeps the state of playback by the clock and drives a mixer channel beside it when there is one.
 * IsPlaying goes by the start time, the pause and the clip's length without asking the mixer, so a
 * source with no channel behaves alike.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

#include "engine/audio/SoundCard.h"
#include "engine/base/Time.h"
#include "engine/reflect/FieldList.h"

namespace marlune {
namespace {

// The mixer counts repeats after the first playing: 0 plays once, -1 goes on without end.
constexpr int kRepeatForever = -1;

}  // namespace

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::ListFields(FieldList& fields) {
    fields.Add("clip", m_Clip);
    fields.Add("volume", m_Volume);
    fields.Add("loop", m_Loop);
    fields.Add("mute", m_Mute);
    fields.Add("playOnCreation", m_PlayOnCreation);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::Play() {
    // The start moves on by the length of the pause. Started at 10, paused at 12 and resumed at
    // 20, it becomes 18, so 2 seconds count as played.
    if (m_PauseTime) {
        *m_StartTime += Time::RealTime() - *std::exchange(m_PauseTime, std::nullopt);
        if (m_Channel) {
            Mix_Resume(*m_Channel);
        }
        return;
    }
    // Also gives back the channel of a clip that ran out by itself, which is otherwise still held.
    Stop();
    if (!m_Clip || !IsActiveAndEnabled()) {
        return;
    }
    m_StartTime = Time::RealTime();
    m_Channel = SoundCard::TakeChannel();
    if (Mix_Chunk* samples = m_Channel ? m_Clip->Samples() : nullptr) {
        // A mixer channel keeps the volume it was last given, so it is set before the sound
        // starts.
        ApplyVolume();
        Mix_PlayChannel(*m_Channel, samples, m_Loop ? kRepeatForever : 0);
    }
}

void AudioSource::Pause() {
    if (!IsPlaying()) {
        return;
    }
    m_PauseTime = Time::RealTime();
    if (m_Channel) {
        Mix_Pause(*m_Channel);
    }
}

void AudioSource::Stop() {
    if (m_Channel) {
        SoundCard::ReturnChannel(*m_Channel);
    }
    m_Channel.reset();
    m_StartTime.reset();
    m_PauseTime.reset();
}

bool AudioSource::IsPlaying() const {
    // Reading the clip relies on Play not starting without one and on SetClip stopping before it
    // swaps.
    return m_StartTime && !m_PauseTime && (m_Loop || Time::RealTime() - *m_StartTime < m_Clip->Length());
}

void AudioSource::SetLoop(bool loop) {
    if (loop == m_Loop) {
        return;
    }
    // Asked before m_Loop changes, because the answer depends on it. The mixer takes the repeat
    // count only at the start, hence the restart; a paused clip ends up stopped.
    const bool wasPlaying = IsPlaying();
    Stop();
    m_Loop = loop;
    if (wasPlaying) {
        Play();
    }
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    ApplyVolume();
}

void AudioSource::OnActivated() {
    if (m_PlayOnCreation) {
        Play();
    }
}

void AudioSource::OnDeactivated() {
    Stop();
}

void AudioSource::ApplyVolume() const {
    if (m_Channel) {
        // With MIX_MAX_VOLUME at 128, a volume of 0.8 gives 102.
        Mix_Volume(*m_Channel, m_Mute ? 0 : static_cast<int>(std::lround(m_Volume * MIX_MAX_VOLUME)));
    }
}

void RegisterAudioComponents() {
    RegisterComponent<AudioSource>("AudioSource");
}

}  // namespace marlune
