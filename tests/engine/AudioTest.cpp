/*
 * Checks the way from score text to sound: parsing into timed notes, synthesis into stereo
 * samples, the baked .wav files and playback by AudioSource. Parser and synthesiser tests use
 * short inline scores, the baked test decodes resources through BakedSamples, and the playback
 * test needs a scene whose clock RunSeconds advances.
 */
#include <cmath>
#include <cstring>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesiser.h"
#include "engine/reflect/JsonFields.h"
#include "engine/resource/Resources.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

const std::string kClick = "Audio/Effect/Common/ButtonClick/1";

std::vector<int> PitchesOf(const Score::Voice& voice) {
    std::vector<int> pitches;
    for (const Score::Note& note : voice.notes) {
        pitches.push_back(note.pitch);
    }
    return pitches;
}

// Left and right in turn, from -1 to 1.
std::vector<double> BakedSamples(const std::string& key) {
    const std::string file = Resources::Require(key, ".wav");
    // The samples follow the four letters "data" and a four-byte chunk size, hence 8.
    const std::size_t start = file.find("data") + 8;
    std::vector<double> samples;
    for (std::size_t offset = start; offset < file.size(); offset += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, file.data() + offset, sizeof sample);
        samples.push_back(sample / 32768.0);
    }
    return samples;
}

TEST(ScoreTest, ReadsNotesHoldsAndRestsAndRepeatsShortVoicesOverTheChords) {
    const Score score = Score::Parse("Tune", R"(
        tempo 120
        chords C Am
        voice flute
        | C4 . F#5 Bb3 | - - . - |
        voice harp octave 3
        | 1 5 * |)");
    EXPECT_DOUBLE_EQ(score.seconds, 4);
    EXPECT_EQ(PitchesOf(score.voices.at(0)), (std::vector{60, 78, 58}));
    // A beat lasts 0.5 s at tempo 120. Bb3 is on the fourth beat, so it starts at 3 * 0.5 = 1.5,
    // and its own beat plus two holds last 1.5 more; the hold after the rest adds nothing.
    EXPECT_DOUBLE_EQ(score.voices[0].notes.back().start, 1.5);
    EXPECT_DOUBLE_EQ(score.voices[0].notes.back().length, 1.5);
    // Numbers count up through the chord's tones, so 5 over C is E4, 64. The star sounds the whole
    // chord folded into octave 3, which gives 57, 48, 52 for A minor. The single written bar
    // repeats for the second chord.
    EXPECT_EQ(PitchesOf(score.voices.at(1)), (std::vector{48, 64, 48, 52, 55, 57, 72, 57, 48, 52}));
}

TEST(ScoreTest, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"tempo 0", "line 1: \"tempo\" needs a number"},
        {"chords C Gdim", "line 1: unknown kind of chord"},
        {"chords C\nvoice kazoo", "line 2: the voice names no known instrument"},
        {"chords C\nvoice harp\n| C4 H4 |", "line 3: \"H4\" does not start with a note"},
        {"chords C\nvoice harp\n| C |", "line 3: a note ends in its octave"},
        {"voice harp\n| 1 |", "line 2: bars need chords"},
        {"chords C F G\nvoice harp\n| 1 | 2 |", "line 3: the voice above has 2 bars for 3 chords"},
    };
    for (const auto& [text, problem] : cases) {
        try {
            Score::Parse("Tune", text);
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ContentError& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, std::string("Tune, ") + problem, error.what());
        }
    }
}

TEST(SynthesiserTest, PlaysInTuneAndCarriesALoopsLastNoteRoundToItsStart) {
    const Sound sound = Synthesise(Score::Parse("Tune", "tempo 120\nchords A\nvoice bell\n| . A4 |"));
    ASSERT_EQ(sound.size(), 2u * kSampleRate);
    // The first second is written as a rest, so what sounds there is the tail of the A4 that
    // starts at 1 s. Upward zero crossings in one second give its frequency in hertz, 440.
    int cycles = 0;
    for (int index = 1; index < kSampleRate; ++index) {
        cycles += sound[index - 1].left < 0 && sound[index].left >= 0;
    }
    EXPECT_NEAR(cycles, 440, 1);
}

TEST(SynthesiserTest, EveryBakedSoundIsAudibleUnclippedAndWithoutAClickAtItsSeam) {
    const std::vector<std::string> keys = Resources::List("Audio", ".score");
    // Without this, an empty listing would pass with nothing checked.
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const std::vector<double> samples = BakedSamples(key);
        double peak = 0;
        double energy = 0;
        for (const double sample : samples) {
            peak = std::max(peak, std::abs(sample));
            energy += sample * sample;
        }
        EXPECT_LT(peak, 0.6);
        EXPECT_NEAR(std::sqrt(energy / samples.size()), 0.09, 0.02);
        // Across the seam the wave must go on the way it was heading.
        for (const int side : {0, 1}) {
            // Channels alternate: of 100 samples, the left one ends with 96 and 98 and starts
            // again at 0.
            const double last = samples.at(samples.size() - 2 + side);
            const double slope = last - samples.at(samples.size() - 4 + side);
            EXPECT_NEAR(samples[side], last + slope, 0.005);
        }
    }
}

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, PlaysForTheClipsLengthUnlessItLoopsAndStopsWithItsObject) {
    EXPECT_EQ(AudioClip::Load("Audio/Missing/1"), nullptr);
    SceneObject& speaker = Build(R"({"AudioSource": {"clip": ")" + kClick + R"("}})");
    AudioSource& source = *speaker.GetComponent<AudioSource>();
    RunSeconds(source.Clip()->Length() / 2);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(source.Clip()->Length());
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    // Setting the loop flag does not revive a source that has run out; it takes a call to Play.
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.SetMute(true);
    RunSeconds(2);
    EXPECT_TRUE(source.IsPlaying());

    speaker.SetActive(false);
    // Play must not start a source whose object is inactive.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace marlune
