// The net of light that waves throw on the sea floor: two layers of bright, wavy lines that slide over each other.
// They are laid together once a frame in one small tile, so that a pixel has to read only one texture.
#pragma once

namespace marlune {

// A full texel stands for this much light.
inline constexpr float kCausticPeak = 1.5f;

// The tile as it is at this moment. It repeats, and needs a graphics context.
unsigned CausticTexture();

}  // namespace marlune
