/*
 * Keeps background music going by polling: a routine started with the component checks every two
 * seconds whether the music source has fallen silent and, if so, starts a randomly picked clip.
 * The enableMusic flag links that routine with toggleBGM: pausing clears the flag, so the next
 * check does not take the pause for a finished track.
 */
#include "board/framework/AudioPlayer.h"

#include "engine/base/Log.h"
#include "engine/base/PickOne.h"
#include "engine/reflect/FieldList.h"
#include "engine/scene/World.h"

namespace marlune {
namespace {

constexpr float kMusicCheckSeconds = 2;

}  // namespace

Routine AudioPlayer::customAudio::coolDown(float timer) {
    canPlay = !canPlay;
    co_await WaitSeconds(timer);
    canPlay = !canPlay;
}

void AudioPlayer::customAudio::ListFields(FieldList& fields) {
    fields.Add("audioClip", audioClip);
    fields.Add("canPlay", canPlay);
}

void AudioPlayer::ListFields(FieldList& fields) {
    fields.Add("player", player);
    fields.Add("bgmPlayer", bgmPlayer);
    fields.Add("enableMusic", enableMusic);
    fields.Add("bgm", bgm);
    fields.Add("enableSoundFX", enableSoundFX);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        fields.Add(kSlotNames[slot], slots[slot]);
    }
}

void AudioPlayer::OnStarted() {
    if (!player) {
        player = World::FindComponent<AudioSource>();
    }
    // Runs after the search above, so one found source can serve both uses. The second error below
    // can therefore only appear together with the first.
    if (!bgmPlayer) {
        bgmPlayer = player;
    }
    if (!player) {
        Console::Error("audio source reference is null. Fix the AudioPlayer script reference !");
    }
    if (!bgmPlayer) {
        Console::Error("bgm audio source reference is null. Fix the AudioPlayer script reference !");
    }
    StartRoutine(KeepMusicPlaying());
}

Routine AudioPlayer::KeepMusicPlaying() {
    while (true) {
        // An empty list is ruled out here because PickOne would have nothing to choose from.
        if (enableMusic && bgmPlayer && !bgmPlayer->IsPlaying() && !bgm.empty()) {
            bgmPlayer->SetClip(PickOne(bgm));
            bgmPlayer->Play();
        }
        co_await WaitSeconds(kMusicCheckSeconds);
    }
}

void AudioPlayer::toggleBGM() {
    enableMusic = !bgmPlayer->IsPlaying();
    if (enableMusic) {
        bgmPlayer->Play();
    } else {
        bgmPlayer->Pause();
    }
}

}  // namespace marlune
