/*
 * Builds a whole WAV file in memory, a fixed header followed by the samples with left before
 * right, and works out a playing time from a file's size by the same constants.
 */
#include "engine/audio/Wave.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace marlune {
namespace {

constexpr int kSampleBytes = 2;
constexpr int kFrameBytes = kSampleBytes * kSoundChannels;
constexpr int kHeaderBytes = 44;
constexpr int kChunkHeaderBytes = 8;
constexpr int kFormatBytes = 16;
constexpr int kUncompressedFormat = 1;

void AppendLittleEndian(std::string& bytes, std::int64_t value, int size) {
    for (int index = 0; index < size; ++index) {
        // Lowest byte first: 300 in two bytes is 44, then 1.
        bytes.push_back(static_cast<char>(value >> (8 * index)));
    }
}

void AppendSample(std::string& bytes, float sample) {
    // Without the clamp a louder sample would wrap round to the opposite sign. Full scale becomes
    // 32767 or -32767.
    const float scaled = std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max();
    AppendLittleEndian(bytes, std::lround(scaled), kSampleBytes);
}

}  // namespace

std::string EncodeWave(const Sound& sound) {
    const std::int64_t dataBytes = std::ssize(sound) * kFrameBytes;
    std::string bytes = "RIFF";
    bytes.reserve(kHeaderBytes + dataBytes);
    // This size leaves out the eight bytes of the tag and of the size itself.
    AppendLittleEndian(bytes, kHeaderBytes - kChunkHeaderBytes + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kUncompressedFormat, 2);
    AppendLittleEndian(bytes, kSoundChannels, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kFrameBytes, 4);
    AppendLittleEndian(bytes, kFrameBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (const SoundFrame& frame : sound) {
        AppendSample(bytes, frame.left);
        AppendSample(bytes, frame.right);
    }
    return bytes;
}

double WaveSeconds(std::uintmax_t fileSize) {
    // 128044 bytes give 128000 / 128000 = 1 second; a file shorter than the header gives 0.
    return std::max(0.0, static_cast<double>(fileSize) - kHeaderBytes) / (kSampleRate * kFrameBytes);
}

}  // namespace marlune
