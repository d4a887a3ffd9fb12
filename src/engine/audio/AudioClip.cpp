/*
 * Ties a key to its .wav file and gives the mixer its samples on demand. The length comes from the
 * file's size alone, so it is known without decoding anything or opening a sound card.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/audio/Wave.h"
#include "engine/base/Log.h"
#include "engine/resource/Files.h"
#include "engine/resource/Resources.h"

namespace marlune {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& key) {
    const auto file = Resources::Find(key, ".wav");
    return file ? std::make_shared<AudioClip>(key, *file) : nullptr;
}

// The length is worked out from m_File, which must therefore stay declared before m_Length. A file
// that is gone makes file_size throw.
AudioClip::AudioClip(std::string key, std::filesystem::path file)
    : m_Key(std::move(key)), m_File(std::move(file)), m_Length(WaveSeconds(std::filesystem::file_size(m_File))) {}

Mix_Chunk* AudioClip::Samples() {
    if (m_Samples) {
        return m_Samples.get();
    }
    try {
        // The mixer reads the whole file, so it must not be handed one that no sound can fill.
        IsReadableFile(m_File);
    } catch (const DamagedFile& error) {
        Console::Error(fmt::format("Cannot read the sound {}: {}", m_Key, error.Damage()));
        return nullptr;
    }
    if (Mix_Chunk* samples = Mix_LoadWAV(m_File.c_str())) {
        m_Samples.reset(samples, Mix_FreeChunk);
    } else {
        // Nothing is remembered of a failure, so the next call tries and logs again.
        Console::Error(fmt::format("Cannot read the sound {}: {}", m_Key, Mix_GetError()));
    }
    return m_Samples.get();
}

}  // namespace marlune
