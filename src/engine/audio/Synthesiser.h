// Turns a score into sound. Every piece comes out about equally loud, and a looping one joins up with itself: what
// still rings at its end is heard at its start.
#pragma once

#include "engine/audio/Score.h"
#include "engine/audio/Wave.h"

namespace marlune {

// Raise it when the same score would sound different, so that every score is baked anew.
constexpr int kSynthesiserVersion = 1;

Sound Synthesise(const Score& score);

}  // namespace marlune
