// The one sample format that sound is baked in and played in: 16-bit stereo WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marlune {

constexpr int kSampleRate = 32000;
constexpr int kSoundChannels = 2;

// One instant of sound, each side from -1 to 1.
struct SoundFrame {
    float left = 0;
    float right = 0;
};

using Sound = std::vector<SoundFrame>;

std::string EncodeWave(const Sound& sound);
// How long a file of that size, made by EncodeWave, plays.
double WaveSeconds(std::uintmax_t fileSize);

}  // namespace marlune
