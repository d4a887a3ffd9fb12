// The sound card, opened when a windowed game first plays something, and the mixer channels that sources borrow.
#pragma once

#include <optional>

namespace marlune {

class SoundCard {
public:
    // None when the game has no window, the machine has no sound, or every channel is taken.
    static std::optional<int> TakeChannel();
    // Silences the channel too.
    static void ReturnChannel(int channel);
};

}  // namespace marlune
