/*
 * Exercises clocks, event loop, random numbers, arithmetic, stored files and resource lookup,
 * mostly by calling static functions and comparing what they return. The fixture supplies a
 * running engine, a data folder and the errors reported so far, which the cases step, restart,
 * spoil or query. Files go through WriteFile and ReadFile, and a restart between the two shows
 * what lives on disk and not just in memory. Signal handlers belong to the whole process, so the
 * case that sets them also puts the defaults back.
 */
#include <SDL.h>
#include <sys/stat.h>
#include <atomic>
#include <csignal>
#include <thread>

#include "engine/FramePace.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/base/Saturating.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resource/Files.h"
#include "engine/resource/Resources.h"
#include "support/DescriptorShortage.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

using BaseTest = EngineTest;

TEST_F(BaseTest, DatesAreParsedStrictlyAndASetClockFollowsTheFrames) {
    for (const char* bad : {"", "soon", "2027-02-30", "2027-01-01 24:00:00", "2027-01", "2027-01-01 1"}) {
        EXPECT_FALSE(ParseDateTime(bad)) << bad;
    }
    // Slashes and a one-digit month pass, unlike the texts above. 2028 is a leap year, so two
    // seconds on it is the 29th and not 1 March.
    LocalClock::Set(ParseDateTime("2028/2/28 23:59:59").value());
    RunSeconds(2);
    EXPECT_EQ(FormatDateTime(LocalClock::Now()), "2028-02-29 00:00:01");
    EXPECT_EQ(FormatTimeSpan(std::chrono::seconds(90061)), "1.01:01:01");
}

TEST_F(BaseTest, LogicStepsAtSixtyHertzWhateverTheDrawingDoesAndCatchesUpOnlyALittle) {
    using std::chrono::milliseconds;
    const auto start = StepPacer::Clock::now();
    const std::pair<StepPacer::Clock::duration, int> wakings[] = {
        {milliseconds(4), 250}, {StepPacer::kStep, 60}, {StepPacer::kStep * 3, 20}, {milliseconds(100), 10}};
    // Each pair spans one second, for example 250 wakings of 4 ms. A second holds sixty steps and
    // one more may fall due at the start itself, so 60 to 62 pass. Waking every 100 ms gets there
    // only if a single call may return six steps.
    for (const auto& [interval, wakes] : wakings) {
        StepPacer pacer(start);
        int steps = pacer.StepsDue(start);
        for (int wake = 1; wake <= wakes; ++wake) {
            steps += pacer.StepsDue(start + interval * wake);
        }
        EXPECT_NEAR(steps, 61, 1) << "a second of waking every " << interval.count() << " ticks";
    }

    StepPacer pacer(start);
    pacer.StepsDue(start);
    EXPECT_GT(pacer.WakeTime(1), start) << "nothing is due, so the loop sleeps";
    // Five seconds hold 300 steps. Those beyond the cap are dropped and not owed, so one step
    // later exactly one is due.
    EXPECT_EQ(pacer.StepsDue(start + std::chrono::seconds(5)), StepPacer::kMostStepsPerDraw);
    EXPECT_EQ(pacer.StepsDue(start + std::chrono::seconds(5) + StepPacer::kStep), 1) << "the stall is not made up";
}

// Nobody sees a hidden or minimised window, or a game in the background, so no frame is drawn for it while the game
// goes on; the first frame is drawn in the turn that finds it shown again, with all in it, also what came meanwhile.
TEST_F(BaseTest, AHiddenWindowIsNotDrawnAndIsDrawnAgainAtOnceAndInFullWhenItShows) {
    Desktop& desktop = Desktop::Get();
    Build(R"({"position": [0, 0, -50], "Camera": {"orthographic": true, "layers": ["Default"]}})");
    const auto post = [](Uint32 type, Uint8 windowChange) {
        SDL_Event event{};
        event.type = type;
        event.window.event = windowChange;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    };
    constexpr int kHiddenTurns = 10;
    const std::pair<Uint32, Uint8> hideAndShow[][2] = {
        {{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED}},
        {{SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN}, {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN}},
        {{SDL_APP_WILLENTERBACKGROUND, 0}, {SDL_APP_DIDENTERFOREGROUND, 0}},
    };
    for (const auto& [hide, show] : hideAndShow) {
        SCOPED_TRACE(hide.first == SDL_WINDOWEVENT ? hide.second : hide.first);
        engine->RunTurn();
        const std::int64_t drawn = desktop.FramesDrawn();
        const std::int64_t steps = Time::FrameCount();
        post(hide.first, hide.second);
        for (int turn = 0; turn < kHiddenTurns; ++turn) {
            engine->RunTurn();
        }
        EXPECT_EQ(desktop.FramesDrawn(), drawn);
        EXPECT_GT(Time::FrameCount(), steps) << "the game goes on";
        // So large that a prompt frame leaves it out while it is rasterised in the background.
        const auto backdrop =
            Picture::FromSvg("Backdrop" + std::to_string(steps),
                             "<svg width='300' height='300' data-density='6'><rect width='300' height='300'/></svg>");
        SceneObject::Create("Backdrop").AddComponent<SpriteRenderer>().picture = backdrop;

        post(show.first, show.second);
        engine->RunTurn();
        EXPECT_EQ(desktop.FramesDrawn(), drawn + 1);
        // An opaque picture has no opaque areas to tell of until its pixels are made, so a filled
        // list means that this frame waited for the rasterising.
        EXPECT_FALSE(backdrop->OpaqueAreas().empty()) << "the backdrop that came while the window was hidden";
    }
}

TEST_F(BaseTest, ASeedReplaysChanceAndASignalAsksToQuit) {
    const auto draws = [] {
        std::vector<int> values;
        for (int draw = 0; draw < 20; ++draw) {
            values.push_back(Random::Range(0, 1000));
        }
        return values;
    };
    Random::Seed(7);
    const std::vector<int> first = draws();
    Random::Seed(7);
    EXPECT_EQ(draws(), first);
    Random::Seed(8);
    EXPECT_NE(draws(), first);

    // The handlers must be in place before the raise, as the default action of SIGTERM ends the
    // process. raise returns after the handler has run, so the next line can check the request.
    Engine::QuitOnSignals();
    EXPECT_FALSE(Engine::IsQuitRequested());
    std::raise(SIGTERM);
    EXPECT_TRUE(Engine::IsQuitRequested());
    // With the defaults back, an interrupt ends the later tests as usual.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

TEST_F(BaseTest, NumbersAndCharacters) {
    EXPECT_EQ(FormatNumber(200.0f / 3), "66.66666");
    EXPECT_EQ(FormatNumber(50.0f), "50");
    EXPECT_EQ(FormatThousands(-1234567), "-1,234,567");
    EXPECT_FALSE(ParseInt("12x") || ParseInt("") || ParseInt("99999999999"));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé鱼🐟")), "aé鱼🐟");
    // The four characters take one, two, three and four bytes. The last byte, 0xE9, announces a
    // three-byte character that never follows, and counts as one by itself: 4 + 1.
    EXPECT_EQ(CharacterCount("aé鱼🐟\xE9"), 5);
}

TEST_F(BaseTest, SaturatingArithmeticStopsAtTheEnds) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(SaturatingSub(kMin, 1), kMin);
    // The smallest int has no positive counterpart: 0 - kMin is 2147483648, one past kMax.
    EXPECT_EQ(SaturatingSub(0, kMin), kMax);
    EXPECT_EQ(SaturatingSub(kMax, -1), kMax);
    EXPECT_EQ(SaturatingSub(7, 9), -2);
    EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(SaturatingAdd(kMin, -1), kMin);
    EXPECT_EQ(SaturatingAdd(-5, 3), -2);
    EXPECT_EQ(SaturatingMul(kMax, 2), kMax);
    EXPECT_EQ(SaturatingMul(kMin, -1), kMax);
    EXPECT_EQ(SaturatingMul(kMin, 2), kMin);
    EXPECT_EQ(SaturatingMul(-3, 4), -12);
    EXPECT_EQ(SaturatingSub(std::size_t{2}, 3), 0u);

    EXPECT_EQ(SaturatingCast<int>(std::int64_t{1} << 40), kMax);
    EXPECT_EQ(SaturatingCast<int>(-(std::int64_t{1} << 40)), kMin);
    EXPECT_EQ(SaturatingCast<std::uint8_t>(-1), 0);
    EXPECT_EQ(SaturatingCast<int>(std::size_t{1} << 40), kMax);
    EXPECT_EQ(SaturatingCast<int>(3e9f), kMax);
    EXPECT_EQ(SaturatingCast<int>(-3e9), kMin);
    // kMax is exact as a double, while the nearest float is 2147483648, already out of range.
    // Converting such a value to int is undefined in C++, so the bounds have to be checked first.
    // NaN lies on neither side of them and gives 0.
    EXPECT_EQ(SaturatingCast<int>(2147483647.0), kMax);
    EXPECT_EQ(SaturatingCast<int>(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(SaturatingCast<int>(-std::numeric_limits<double>::infinity()), kMin);
    EXPECT_EQ(SaturatingCast<int>(-2.9f), -2);
    EXPECT_EQ(SaturatingCast<std::int64_t>(1e30), std::numeric_limits<std::int64_t>::max());
}

TEST_F(BaseTest, DirectionsHaveNoSingularCases) {
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    // No single shortest arc joins opposite directions, and the usual formula divides by the sine
    // of 180 degrees. Whichever arc is taken, halfway lies 90 degrees from the start.
    EXPECT_NEAR(AngleBetween(Slerp(kRight, -kRight, 0.5f), kRight), 90, 1e-3);
    for (const Vec3 heading : {kUp, -kUp, -kForward, Normalized(Vec3(1, 2, 3))}) {
        EXPECT_LT(glm::distance(FromEuler(ToEuler(LookRotation(heading))) * kForward, heading), 1e-3);
    }
}

TEST_F(BaseTest, SecretsAndPreferencesOutliveARestart) {
    const std::string id = Device::UniqueId();
    const std::string key = Device::StorageKey();
    Preferences::SetInt("place", 7);
    RestartEngine();
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(Device::StorageKey(), key);
    EXPECT_EQ(Preferences::GetInt("place"), 7);

    using std::filesystem::perms;
    EXPECT_EQ(status(dataFolder.Path() / "storage-key").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(BaseTest, ADamagedSecretIsToldOfAndReplaced) {
    const std::filesystem::path keyFile = dataFolder.Path() / "storage-key";
    WriteFile(keyFile, "garbage");
    RestartEngine();
    const std::string key = Device::StorageKey();
    EXPECT_EQ(key.size(), 32);
    EXPECT_EQ(errors.Take("storage-key is damaged and counts as missing: it holds 7 bytes, not 32"), 1);
    EXPECT_EQ(ReadFile(keyFile), key);

    // A new key that cannot be kept still serves this run, the same each time it is asked for.
    std::filesystem::remove(keyFile);
    // Writing goes by way of the name with .tmp added. A folder there with something in it can
    // neither be opened for writing nor removed like a file, so the write fails.
    std::filesystem::create_directories(keyFile.string() + ".tmp/in the way");
    RestartEngine();
    const std::string standIn = Device::StorageKey();
    EXPECT_NE(standIn, key);
    EXPECT_EQ(Device::StorageKey(), standIn);
    EXPECT_EQ(errors.Take("cannot write"), 1);
}

TEST_F(BaseTest, AFileFarLargerThanAnyOfTheGamesIsDamagedAndNotRead) {
    const std::filesystem::path file = dataFolder.Path() / "grown";
    WriteFile(file, "text");
    EXPECT_EQ(ReadFile(file), "text");
    std::filesystem::resize_file(file, kMaxFileSize + 1);
    EXPECT_THROW(ReadFile(file), DamagedFile);
    EXPECT_THROW(ReadFile(dataFolder.Path()), DamagedFile);
    const std::filesystem::path pipe = dataFolder.Path() / "pipe";
    // Opening a pipe for reading normally waits for a writer, and none comes here, so ReadFile has
    // to refuse it without hanging.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_THROW(ReadFile(pipe), DamagedFile);
    EXPECT_EQ(ReadFile(dataFolder.Path() / "missing"), std::nullopt);
}

// Saves come from more than one thread. Each write must succeed whole, whatever the others do meanwhile.
TEST_F(BaseTest, WritesOfOneFileFromTwoThreadsAllSucceed) {
    const std::filesystem::path file = dataFolder.Path() / "GameData/shared";
    constexpr int kWrites = 300;
    // The texts differ in letter and length, so neither a mix nor a short text over the tail of
    // the long one equals either.
    const std::string texts[] = {std::string(3000, 'a'), std::string(7000, 'b')};
    std::atomic<int> failures = 0;
    {
        // The end of this block joins the threads, as jthread does when destroyed, so the checks
        // below see finished writes. The threads hold references to the file, texts and counter,
        // which therefore stand outside the block.
        std::vector<std::jthread> writers;
        for (const std::string& text : texts) {
            writers.emplace_back([&] {
                for (int write = 0; write < kWrites; ++write) {
                    try {
                        WriteFile(file, text);
                    } catch (const std::system_error&) {
                        ++failures;
                    }
                }
            });
        }
    }
    EXPECT_EQ(failures, 0);
    const std::string kept = ReadFile(file).value();
    EXPECT_TRUE(kept == texts[0] || kept == texts[1]) << kept.size();
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

// Tried for a while, and then reported as what it is: the game may ask again once descriptors are given back.
TEST_F(BaseTest, AFileThatCannotBeOpenedForWantOfDescriptorsIsNeitherDamagedNorMissing) {
    const std::filesystem::path file = dataFolder.Path() / "sound";
    WriteFile(file, "text");
    {
        // Holds until the closing brace, after which the same reads succeed. The file is written
        // beforehand, as writing needs a descriptor too.
        const DescriptorShortage shortage;
        EXPECT_THROW(ReadFile(file), UnreadableFile);
        EXPECT_THROW(ReadIntactFile(file), UnreadableFile);
        EXPECT_THROW(Resources::Read("Layers", ".json"), UnreadableFile);
        // A folder that cannot be opened does not pass for an empty one.
        EXPECT_THROW(Resources::List("GameData/PropData", ".txt"), UnreadableFile);
    }
    EXPECT_EQ(ReadIntactFile(file), "text");
    EXPECT_FALSE(Resources::List("GameData/PropData", ".txt").empty());
    EXPECT_EQ(errors.Take("damaged"), 0);
}

TEST_F(BaseTest, AKeyCannotLeaveTheResourceFolder) {
    EXPECT_TRUE(Resources::Find("Layers", ".json"));
    // This key climbs out with dots. The next is absolute, and std::filesystem drops the folder
    // when an absolute path is joined to it.
    EXPECT_FALSE(Resources::Find("../assets/Layers", ".json"));
    EXPECT_FALSE(Resources::Find("/etc/passwd", ""));
}

}  // namespace
}  // namespace marlune
