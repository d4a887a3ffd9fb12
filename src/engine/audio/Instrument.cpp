/*
 * Synthesises single notes by adding up fading sine waves and noise. Play turns the pitch into a
 * frequency, traces one phase curve for all partials to share, mixes partials and hiss into one
 * buffer and shapes the sum with the envelope last.
 */
#include "engine/audio/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/audio/Wave.h"

namespace marlune {
namespace {

constexpr int kTuningPitch = 69;
constexpr double kTuningHertz = 440;
// Kept below half the sample rate, beyond which a sine would fold back as a false lower tone.
constexpr double kHighestHertz = 0.45 * kSampleRate;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kScoopDecay = 45;
constexpr double kVibratoHertz = 5;
constexpr double kVibratoOnsetSeconds = 0.5;
// An amplitude 80 dB below full level, at which the loops stop working on a sound.
constexpr double kInaudible = 1e-4;

// A partial is its ratio to the note's frequency, its level and its decay. Ratios just off a whole
// number beat: at 440 Hz the pad's 1 and 1.004 lie 1.76 Hz apart and swell about as often each
// second. Its decay of 0 holds the level until the release.
const std::vector<Instrument> kInstruments = {
    {.name = "marimba", .partials = {{1, 1, 4.5}, {4, 0.28, 18}, {9.9, 0.05, 45}}, .release = 0.45},
    {.name = "kalimba", .partials = {{1, 1, 3.2}, {2, 0.16, 6}, {5.95, 0.12, 28}}, .release = 0.6},
    {.name = "bell", .partials = {{1, 0.8, 1.8}, {2, 0.26, 3}, {3, 0.08, 5}, {4.2, 0.07, 9}}, .release = 1.2},
    {.name = "steelpan", .partials = {{1, 0.8, 3}, {2.003, 0.5, 4}, {3, 0.2, 7}, {4.01, 0.08, 11}}, .attack = 0.01},
    {.name = "harp", .partials = {{1, 0.9, 2.6}, {2, 0.36, 4.5}, {3, 0.16, 7}, {4, 0.06, 11}}, .release = 0.7},
    {.name = "keys", .partials = {{1, 0.8, 1.6}, {2, 0.24, 2.6}, {3, 0.08, 4}, {7, 0.03, 20}}, .release = 0.25},
    {.name = "flute",
     .partials = {{1, 0.55, 0.25}, {2, 0.14, 0.4}, {3, 0.05, 0.6}},
     .attack = 0.05,
     .release = 0.16,
     .vibrato = 0.005,
     .noiseLevel = 0.015,
     .noiseDecay = 14},
    {.name = "pad",
     .partials = {{1, 0.4, 0}, {1.004, 0.2, 0}, {1.997, 0.14, 0}, {3.002, 0.04, 0}},
     .attack = 0.5,
     .release = 0.8},
    {.name = "bass", .partials = {{1, 0.9, 1.8}, {2, 0.45, 3}, {3, 0.16, 6}}, .attack = 0.01, .release = 0.12},
    {.name = "drum", .partials = {{1, 1, 16}}, .attack = 0.002, .release = 0.1, .scoop = 1.2},
    {.name = "bubble", .partials = {{1, 1, 30}, {2, 0.12, 50}}, .attack = 0.002, .release = 0.06, .scoop = -0.55},
    {.name = "shaker", .attack = 0.012, .release = 0.05, .noiseLevel = 0.6, .noiseDecay = 42},
};

double SecondsAt(std::size_t index) {
    return static_cast<double>(index) / kSampleRate;
}

// Multiplying by this at each sample follows exp(-decay * seconds) without calling exp every time.
// A decay of 4.5 leaves about 1% after one second.
double FadePerSample(double decay) {
    return std::exp(-decay / kSampleRate);
}

// The angle that the note's lowest partial has reached at each sample.
std::vector<double> TracePhase(const Instrument& instrument, double hertz, std::size_t length) {
    std::vector<double> phases(length);
    const double scoopFade = FadePerSample(kScoopDecay);
    double scoop = instrument.scoop;
    for (std::size_t index = 1; index < length; ++index) {
        const double time = SecondsAt(index);
        // Vibrato grows in over the first half second: at 0.25 s the flute's 0.005 has reached
        // 0.0025.
        const double depth = instrument.vibrato * std::min(1.0, time / kVibratoOnsetSeconds);
        const double waver = depth > 0 ? depth * std::sin(kTurn * kVibratoHertz * time) : 0;
        // The frequency changes from sample to sample, so the angle is summed up; that keeps the
        // wave free of jumps. The scoop is a share of the pitch: the drum's 1.2 starts at 2.2
        // times its frequency and falls, the bubble's -0.55 starts at 0.45 times and rises.
        phases[index] = phases[index - 1] + kTurn * hertz * (1 + scoop + waver) / kSampleRate;
        scoop = std::abs(scoop) > kInaudible ? scoop * scoopFade : 0;
    }
    return phases;
}

void AddPartial(std::vector<float>& samples, const Instrument::Partial& partial, const std::vector<double>& phases) {
    const double fade = FadePerSample(partial.decay);
    double level = partial.level;
    for (std::size_t index = 0; index < samples.size() && level > kInaudible; ++index) {
        // Scaling the shared angle makes each partial bend and waver with the note, so their
        // ratios hold.
        samples[index] += static_cast<float>(level * std::sin(partial.ratio * phases[index]));
        level *= fade;
    }
}

// The difference of neighbouring random values is a hiss with no rumble. The generator is the same in every bake.
void AddNoise(std::vector<float>& samples, double level, double decay) {
    std::minstd_rand generator;
    const double fade = FadePerSample(decay);
    double previous = 0;
    // A level of 0 skips the loop, so an instrument without noise costs nothing here.
    for (std::size_t index = 0; index < samples.size() && level > kInaudible; ++index) {
        const double value = static_cast<double>(generator()) / std::minstd_rand::max();
        samples[index] += static_cast<float>(level * (value - previous));
        previous = value;
        level *= fade;
    }
}

void ApplyEnvelope(std::vector<float>& samples, const Instrument& instrument) {
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // The first sample gets a rise of 0 and the last a fall of 0, so the note begins and ends
        // in silence without a click.
        const double rise = std::min(1.0, SecondsAt(index) / instrument.attack);
        const double fall = std::min(1.0, SecondsAt(samples.size() - 1 - index) / instrument.release);
        // The squared fall drops quickly at first: halfway through the release a quarter is left.
        samples[index] *= static_cast<float>(rise * fall * fall);
    }
}

}  // namespace

const Instrument* Instrument::Find(std::string_view name) {
    // The pointer leads into the constant table, so callers do not own it.
    const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
    return found == kInstruments.end() ? nullptr : &*found;
}

std::vector<float> Instrument::Play(int pitch, double heldSeconds) const {
    // Twelve steps double the frequency: 69 gives 440 Hz, 81 gives 880. The 12.0 keeps the
    // division from dropping the fraction, without which 70 would sound like 69.
    const double hertz = kTuningHertz * std::exp2((pitch - kTuningPitch) / 12.0);
    // The release comes on top of the held time: a marimba note held for 0.5 s lasts 0.95 s.
    std::vector<float> samples(std::lround((heldSeconds + release) * kSampleRate));
    const std::vector<double> phases = TracePhase(*this, hertz, samples.size());
    for (const Partial& partial : partials) {
        // Tested at the note's plain frequency, without scoop or vibrato. High notes lose their
        // upper partials and keep the rest.
        if (partial.ratio * hertz < kHighestHertz) {
            AddPartial(samples, partial, phases);
        }
    }
    AddNoise(samples, noiseLevel, noiseDecay);
    // Comes after all the adding, so that partials and noise share one attack and release.
    ApplyEnvelope(samples, *this);
    return samples;
}

}  // namespace marlune
