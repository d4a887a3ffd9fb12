// The voices that a score can name. Each is a few sine partials that fade at their own pace, and perhaps some noise.
#pragma once

#include <string_view>
#include <vector>

namespace marlune {

struct Instrument {
    struct Partial {
        // A multiple of the note's frequency.
        double ratio;
        double level;
        // How quickly it dies away, for each second.
        double decay;
    };

    // Null for an unknown name.
    static const Instrument* Find(std::string_view name);

    // One note, held that long and then released. Pitch is in semitones, with middle C at 60.
    std::vector<float> Play(int pitch, double heldSeconds) const;

    std::string_view name;
    std::vector<Partial> partials;
    // Both in seconds.
    double attack = 0.004;
    double release = 0.3;
    // The note starts this share of its frequency too high, or too low when negative, and slides into tune.
    double scoop = 0;
    // The share of its frequency by which a held note wavers.
    double vibrato = 0;
    double noiseLevel = 0;
    double noiseDecay = 0;
};

}  // namespace marlune
