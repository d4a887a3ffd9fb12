// The net of light that waves throw on the sea floor: two layers of bright, wavy lines that slide over each other.
// They are laid together once a frame in one small tile, so that a pixel has to read only one texture.
#pragma once

namespace marlune {

// A full texel stands for this much light.
inline constexpr float kCausticPeak = 1.5f;

// The tile as it is at this moment. It repeats, and needs a graphics context.
unsigned CausticTexture();
// Brings the tile of the last frame to this moment, before anything of this frame is drawn: a software renderer waits
// for every drawing in hand before it changes a texture that it may still be reading.
void AdvanceCaustics();

}  // namespace marlune
