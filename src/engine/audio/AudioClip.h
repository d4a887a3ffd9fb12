// A piece of music or a sound effect, which the build baked from the score of the same key.
// Its samples are read only when it is first played aloud.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace marlune {

class AudioClip {
public:
    // Null when there is no such clip.
    static std::shared_ptr<AudioClip> Load(const std::string& key);

    AudioClip(std::string key, std::filesystem::path file);

    const std::string& Key() const { return m_Key; }
    // In seconds.
    double Length() const { return m_Length; }

private:
    friend class AudioSource;

    // Needs an open sound card. Null, after logging why, when the file cannot be read.
    Mix_Chunk* Samples();

    std::string m_Key;
    std::filesystem::path m_File;
    double m_Length = 0;
    std::shared_ptr<Mix_Chunk> m_Samples;
};

}  // namespace marlune
