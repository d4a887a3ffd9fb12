// Music and a set of sound slots for a board that is played outside the game, whose own sound is AudioManager's.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace marlune {

class AudioPlayer : public Component {
public:
    struct customAudio {
        // The slots only hold their clips, and make no sound.
        void play() const {}
        // Flips canPlay for that long.
        Routine coolDown(float timer);
        void ListFields(FieldList& fields);

        std::shared_ptr<AudioClip> audioClip;
        bool canPlay = true;
    };

    static constexpr std::array<std::string_view, 20> kSlotNames{
        "gameOverSoundFx",     "switchSoundFx",    "DropSoundFx",   "matchSoundFx",     "specialMatchSoundFx",
        "badMoveSoundFx",      "arrowSoundFx",     "bombSoundFx",   "matchFiveSoundFx", "matchSixSoundFx",
        "rockPanelHitFx",      "shadedPanelHitFx", "icePanelHitFx", "lockedPanelHitFx", "convertingSpecialFx",
        "treasureCollectedFx", "treasureLostFx",   "comboLowFx",    "comboMidFx",       "comboHighFx"};

    void toggleBGM();
    void toggleFX() { enableSoundFX = !enableSoundFX; }
    void ListFields(FieldList& fields) override;

    Ref<AudioSource> player;
    Ref<AudioSource> bgmPlayer;
    bool enableMusic = true;
    std::vector<std::shared_ptr<AudioClip>> bgm;
    bool enableSoundFX = true;
    // In the order of their names.
    std::array<customAudio, kSlotNames.size()> slots;

protected:
    void OnStarted() override;

private:
    Routine KeepMusicPlaying();
};

}  // namespace marlune
