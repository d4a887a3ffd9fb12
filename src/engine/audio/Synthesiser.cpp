/*
 * Renders a score in one pass over a single buffer: the voices are mixed in, the room is added,
 * the end is folded over or trimmed, and the level is set. The buffer starts out longer than the
 * piece by the tail, which gives releases and echoes space to ring. The level comes last because
 * both the room and the folding change the peaks.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/audio/Instrument.h"

namespace marlune {
namespace {

// Long enough for the last note and the room to die away.
constexpr double kTailSeconds = 5;
constexpr float kTargetLoudness = 0.1f;
// Music and a click together must stay below full scale.
constexpr float kHighestPeak = 0.55f;
constexpr float kSilence = 1e-4f;

// The room is a few echoes that feed themselves. Their delays, in frames, share no factor, so they do not ring.
constexpr std::array kLeftEchoes = {1117, 1361, 1583, 1801, 2083, 2381};
constexpr std::array kRightEchoes = {1171, 1307, 1637, 1867, 2029, 2447};
constexpr float kEchoFeedback = 0.8f;
constexpr float kEchoBrightness = 0.55f;

std::size_t FramesIn(double seconds) {
    return std::lround(seconds * kSampleRate);
}

void MixVoice(Sound& sound, const Score::Voice& voice) {
    // Panning keeps the power even: in the middle both sides get about 0.71 of the volume, and at
    // -1 the angle is 0 and the left gets all of it.
    const double angle = (voice.pan + 1) * std::numbers::pi / 4;
    const auto left = static_cast<float>(voice.volume * std::cos(angle));
    const auto right = static_cast<float>(voice.volume * std::sin(angle));
    std::map<std::pair<int, std::size_t>, std::vector<float>> playedNotes;
    for (const Score::Note& note : voice.notes) {
        // A note that recurs with the same pitch and length is played by the instrument once and
        // its samples are reused.
        std::vector<float>& samples = playedNotes[{note.pitch, FramesIn(note.length)}];
        if (samples.empty()) {
            samples = voice.instrument->Play(note.pitch, note.length);
        }
        std::size_t position = FramesIn(note.start);
        for (const float sample : samples) {
            // A note that rings on past the tail makes this throw instead of writing beyond the
            // buffer.
            SoundFrame& frame = sound.at(position++);
            frame.left += sample * left;
            frame.right += sample * right;
        }
    }
}

void AddEcho(Sound& sound, const Sound& dry, float SoundFrame::*side, int delay, float level) {
    // A ring of past frames, silent at first: with a delay of 1117 the first echo is heard after
    // 1117 / 32000, about 0.035 seconds.
    std::vector<float> line(delay);
    float dulled = 0;
    std::size_t slot = 0;
    for (std::size_t index = 0; index < sound.size(); ++index) {
        // Moves only part of the way to the delayed sample, which softens high tones a little more
        // on each trip round.
        dulled += (line[slot] - dulled) * kEchoBrightness;
        sound[index].*side += dulled * level;
        // The slot is read before it is overwritten, so its content is exactly one delay old. The
        // feedback must stay below 1, or the echo would never fade.
        line[slot] = dry[index].*side + dulled * kEchoFeedback;
        slot = slot + 1 < line.size() ? slot + 1 : 0;
    }
}

void AddRoom(Sound& sound, double amount) {
    // Each echo listens to this copy, not to what the other echoes have added.
    const Sound dry = sound;
    const auto level = static_cast<float>(amount / kLeftEchoes.size());
    for (std::size_t echo = 0; echo < kLeftEchoes.size(); ++echo) {
        AddEcho(sound, dry, &SoundFrame::left, kLeftEchoes[echo], level);
        AddEcho(sound, dry, &SoundFrame::right, kRightEchoes[echo], level);
    }
}

void FoldTail(Sound& sound, std::size_t length) {
    for (std::size_t index = length; index < sound.size(); ++index) {
        // The remainder lets a tail longer than the piece wrap several times, as with a 2 second
        // loop. The length must not be 0.
        sound[index % length].left += sound[index].left;
        sound[index % length].right += sound[index].right;
    }
    sound.resize(length);
}

float Peak(const SoundFrame& frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

void TrimSilence(Sound& sound) {
    while (!sound.empty() && Peak(sound.back()) < kSilence) {
        sound.pop_back();
    }
}

void Normalise(Sound& sound) {
    double energy = 0;
    float peak = 0;
    for (const SoundFrame& frame : sound) {
        energy += frame.left * frame.left + frame.right * frame.right;
        peak = std::max(peak, Peak(frame));
    }
    // Silence, or an empty sound, would otherwise lead to a division by zero below.
    if (peak < kSilence) {
        return;
    }
    const auto loudness = static_cast<float>(std::sqrt(energy / (kSoundChannels * sound.size())));
    // The smaller gain wins: loudness 0.05 asks for 2, but a peak of 0.4 allows 1.375.
    const float gain = std::min(kTargetLoudness / loudness, kHighestPeak / peak);
    for (SoundFrame& frame : sound) {
        frame.left *= gain;
        frame.right *= gain;
    }
}

}  // namespace

Sound Synthesise(const Score& score) {
    Sound sound(FramesIn(score.seconds + kTailSeconds));
    for (const Score::Voice& voice : score.voices) {
        MixVoice(sound, voice);
    }
    AddRoom(sound, score.reverb);
    if (score.loops) {
        FoldTail(sound, FramesIn(score.seconds));
    } else {
        TrimSilence(sound);
    }
    Normalise(sound);
    return sound;
}

}  // namespace marlune
