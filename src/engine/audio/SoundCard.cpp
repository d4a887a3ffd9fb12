/*
 * Opens the mixer on the first request for a channel in a windowed game and lends out its channels
 * by number. The state and the table of taken channels are shared by the whole program, and Close
 * puts both back to their beginnings, so that a later request can open the card again.
 */
#include "engine/audio/SoundCard.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/audio/Wave.h"
#include "engine/base/Log.h"

namespace marlune {
namespace {

constexpr int kChannelCount = 16;
constexpr int kBufferFrames = 1024;

// Missing records a failed attempt, so that it is not repeated, with its warning, for each sound.
enum class CardState { Untried, Open, Missing };

CardState cardState = CardState::Untried;
std::array<bool, kChannelCount> isChannelTaken{};

void Close() {
    if (cardState == CardState::Open) {
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    cardState = CardState::Untried;
    isChannelTaken = {};
}

void Open() {
    // Registered before the attempt, so Close also follows a failed one; that is why it checks the
    // state before closing the mixer.
    Engine::AtShutdown(Close);
    // Allowing no change of format leaves any conversion to the audio thread, so loading a clip is a plain read.
    constexpr int kAllowedChanges = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSoundChannels, kBufferFrames, nullptr, kAllowedChanges) != 0) {
        Console::Warning(std::string("Playing without sound: ") + SDL_GetError());
        cardState = CardState::Missing;
        return;
    }
    Mix_AllocateChannels(kChannelCount);
    cardState = CardState::Open;
}

}  // namespace

std::optional<int> SoundCard::TakeChannel() {
    if (cardState == CardState::Untried && Engine::IsWindowed()) {
        Open();
    }
    // Picks the lowest free channel.
    const auto channel = std::ranges::find(isChannelTaken, false);
    if (cardState != CardState::Open || channel == isChannelTaken.end()) {
        return std::nullopt;
    }
    *channel = true;
    return static_cast<int>(channel - isChannelTaken.begin());
}

void SoundCard::ReturnChannel(int channel) {
    if (cardState == CardState::Open) {
        Mix_HaltChannel(channel);
    }
    // An index outside the table throws.
    isChannelTaken.at(channel) = false;
}

}  // namespace marlune
