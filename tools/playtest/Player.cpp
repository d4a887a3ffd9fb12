/*
 * Runs the game frame by frame, feeds it input, and turns a wait that runs out or an unexpected
 * logged error into a PlayError. Waits and gestures all come down to RunFrames, which lets pending
 * work finish, steps the engine and then checks the log. The log capture fills m_Errors under
 * m_ErrorLock and CheckLog empties it, so an error surfaces in the frame that logged it. The game
 * is created on first use by GetGame, which the input methods call before they touch InputFeed.
 */
#include "playtest/Player.h"

#include <fmt/format.h>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <regex>

#include "data/storage/DataPath.h"
#include "data/storage/Serializers.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/PendingWork.h"
#include "engine/base/Time.h"
#include "engine/device/Desktop.h"
#include "engine/device/Display.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "playtest/Screen.h"

namespace marlune {
namespace {

// Every game starts on the same morning, so that calendars and countdowns read the same in every run.
constexpr DateParts kFirstMorning{.year = 2027, .month = 3, .day = 10, .hour = 9};
constexpr std::chrono::seconds kLongestReply(5);

// Rounds to the nearest frame, so a very short time can give none. At 60 frames a second, 0.25 s
// would be 15 frames and 0.005 s would be 0, which is why gestures raise the result to at least 1.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * Time::kFramesPerSecond));
}

}  // namespace

// The one seed feeds both the game and m_Dice. It is read from m_Options because the parameter has
// been moved from by then, which relies on m_Options being declared before m_Dice.
Player::Player(PlayOptions options) : m_Options(std::move(options)), m_Dice(m_Options.seed) {
    m_GameOptions.engine = {.dataFolder = m_DataFolder.Path(), .seed = m_Options.seed};
    LocalClock::Set(JoinDate(kFirstMorning));
    // The callback only stores the text. CheckLog does the throwing, so that a failure leaves
    // through the player's own call and not through the code that logged.
    m_Capture = Console::AddCapture([this](LogType type, const std::string& text) {
        if (type != LogType::Log && type != LogType::Warning) {
            const std::lock_guard guard(m_ErrorLock);
            m_Errors.push_back(text);
        }
    });
}

// The game goes first, while the capture and the lists it writes to still exist. The log is not
// checked here, since an exception that leaves a destructor ends the program.
Player::~Player() {
    m_Game.reset();
    Console::RemoveCapture(m_Capture);
    LocalClock::FollowDevice();
}

// m_GameOptions is read only here, so a change made while a game runs takes effect after the next
// Quit.
Game& Player::GetGame() {
    if (!m_Game) {
        m_Game = std::make_unique<Game>(m_GameOptions);
    }
    return *m_Game;
}

// The log is checked after the game is destroyed, so errors from its shutdown count too. The data
// folder, options, noted texts and allowed errors belong to the Player and outlive the game.
void Player::Quit() {
    PendingWork::WaitForAll(kLongestReply);
    m_Game.reset();
    CheckLog();
}

// Starts the game even for a count of 0. An unexpected error ends the loop at once, with the
// remaining frames not run.
void Player::RunFrames(int count) {
    Engine& engine = GetGame().GetEngine();
    for (int frame = 0; frame < count; ++frame) {
        PendingWork::WaitForAll(kLongestReply);
        runFrame(engine);
        CheckLog();
    }
}

void Player::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

// The condition is tested before the first frame and again after each one, so a wait that is
// already met costs no time. With 3 frames to spend it is tested 4 times before the wait is given
// up.
void Player::WaitFor(const std::function<bool()>& condition, const std::string& what, double seconds) {
    GetGame();
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            throw PlayError("gave up waiting for " + what);
        }
        RunFrames();
    }
}

SceneObject& Player::Until(const std::string& path) {
    WaitFor([&] { return static_cast<bool>(World::Find(path)); }, path + " to appear");
    // No frame runs between the last test and this lookup, so the object is still there.
    return *World::Find(path);
}

void Player::UntilGone(const std::string& path) {
    WaitFor([&] { return !World::Find(path); }, path + " to go");
}

// Waiting for the object first keeps "never appeared" apart from "read something else". Each of
// the two waits has its own full patience.
void Player::UntilText(const std::string& path, const std::string& value) {
    Until(path);
    std::string lastSeen;
    const auto reads = [&](const Ref<SceneObject>& object) {
        lastSeen = screen::TextOf(*object).value_or("(it has no text)");
        return lastSeen == value;
    };
    try {
        // Several objects can share the path, and one that reads right is enough. lastSeen holds
        // the text of the last one looked at.
        WaitFor([&] { return std::ranges::any_of(World::FindAll(path), reads); }, path + " to read \"" + value + '"');
    } catch (const PlayError& error) {
        throw PlayError(fmt::format("{}; it last read \"{}\"", error.what(), lastSeen));
    }
}

void Player::NoteText(const std::string& path) {
    const std::optional<std::string> text = screen::TextOf(Until(path));
    if (!text) {
        throw PlayError(path + " has no text");
    }
    m_NotedTexts[path] = *text;
}

void Player::UntilNotedText(const std::string& path) {
    const auto noted = m_NotedTexts.find(path);
    if (noted == m_NotedTexts.end()) {
        throw PlayError("no text was noted for " + path);
    }
    UntilText(path, noted->second);
}

Vec2 Player::ReachablePoint(const std::string& path) {
    Until(path);
    std::optional<Vec2> point;
    const auto isReachable = [&](const Ref<SceneObject>& object) {
        // any_of stops at the first object that yields a point, so the point kept is the one that
        // passed.
        return (point = screen::PointOn(*object)).has_value();
    };
    try {
        WaitFor([&] { return std::ranges::any_of(World::FindAll(path), isReachable); }, path + " to take a touch");
    } catch (const PlayError& error) {
        // Looked up afresh, because frames have run since Until and the object may have left the
        // scene.
        const Ref<SceneObject> object = World::Find(path);
        const std::optional<Vec2> centre = object ? screen::CentreOf(*object) : std::nullopt;
        throw PlayError(fmt::format("{}; {}", error.what(), centre ? screen::DescribeTouchAt(*centre) : "it is gone"));
    }
    return *point;
}

// At least one frame runs while the pointer is down and one after it is up, so the engine steps
// through both states. A plain tap takes 2 frames.
void Player::TapAt(Vec2 point, double holdSeconds) {
    GetGame();
    InputFeed::PressPointer(point);
    RunFrames(std::max(FramesIn(holdSeconds), 1));
    InputFeed::ReleasePointer(point);
    RunFrames();
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
    GetGame();
    InputFeed::PressPointer(from);
    RunFrames();
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // With 15 frames, the third lies 3/15 = 0.2 of the way along. The last uses the end point
        // itself, so rounding in Lerp cannot shift where the drag ends.
        InputFeed::MovePointer(frame == frames ? to : Lerp(from, to, static_cast<float>(frame) / frames));
        RunFrames();
    }
    InputFeed::ReleasePointer(to);
    RunFrames();
}

void Player::Type(const std::string& text) {
    GetGame();
    InputFeed::Type(text);
    RunFrames();
}

// The end is judged by Time::RealTime and not by counted frames, and only between touches, so the
// last touch and its pause are always completed.
void Player::Monkey(double seconds) {
    const auto roll = [this](std::size_t sides) { return m_Dice() % sides; };
    const auto anywhere = [&] { return Vec2{roll(Display::Width()), roll(Display::Height())}; };
    GetGame();
    for (const double end = Time::RealTime() + seconds; Time::RealTime() < end;) {
        // Of the 20 outcomes, 0 is a long press, 1 to 14 are taps and 15 to 19 are drags. Only 0
        // to 11 aim at a control, so drags start anywhere. With no usable control the point is
        // random too, which also keeps roll from dividing by zero.
        const std::size_t choice = roll(20);
        const std::vector<Vec2> controls = choice < 12 ? screen::UsableControls() : std::vector<Vec2>();
        const Vec2 point = controls.empty() ? anywhere() : controls[roll(controls.size())];
        if (choice == 0) {
            TapAt(point, 1.2);
        } else if (choice >= 15) {
            // Goes 0.4 of the way to a random point: from (100, 100) towards (600, 350) it ends at
            // (300, 200).
            Drag(point, Lerp(point, anywhere(), 0.4f));
        } else {
            TapAt(point);
        }
        RunFrames(static_cast<int>(roll(45)));
    }
}

void Player::Shot(const std::string& name) {
    GetGame();
    std::filesystem::create_directories(m_Options.outFolder);
    Desktop::Get().SaveScreenshot(m_Options.outFolder / (name + ".png"));
}

void Player::ResizeWindow(int width, int height) {
    GetGame();
    Desktop::Get().ResizeWindow(width, height);
    RunFrames();
}

void Player::ReportFailure(const std::string& name) {
    std::cerr << "  with seed " << m_Options.seed << '\n';
    // Shot would start a game if there were none, so a failure before the start leaves only the
    // seed.
    if (HasStarted()) {
        Guarded("the screenshot", [&] { Shot(name + "-failure"); });
        std::cerr << "  see " << (m_Options.outFolder / name).string() << "-failure.png\n";
    }
}

void Player::AllowError(const std::string& text) {
    m_AllowedErrors.push_back(text);
}

// Takes the whole list at once, so no error is reported twice, and those after the one that throws
// are dropped. An allowed text matches anywhere in the error, and an empty one would allow them
// all.
void Player::CheckLog() {
    const std::lock_guard guard(m_ErrorLock);
    for (const std::string& error : std::exchange(m_Errors, {})) {
        const auto isIn = [&](const std::string& allowed) { return error.find(allowed) != std::string::npos; };
        if (!IsMissingCacheError(error) && std::ranges::none_of(m_AllowedErrors, isIn)) {
            throw PlayError("an error was logged: " + error);
        }
    }
}

bool Player::IsMissingCacheError(std::string_view error) {
    // The whole error must match to the letter, double space and spelling included. The first
    // group is the folder and the second the file name.
    static const std::regex kLine("DataManager LoadData filePath:(" + std::string(DataPath::USER_DATA_BYTES) +
                                  "[^ ]*)  fileName:(.+) failled");
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(error.begin(), error.end(), parts, kLine)) {
        return false;
    }
    const std::string file = JoinPath(DataPath::GetDataPath(parts.str(1), true), parts.str(2));
    // The disk is looked at now, not when the error was logged, so a file written in between makes
    // it count as an error.
    return !std::filesystem::exists(file + std::string(NormalSerializaed::extension));
}

}  // namespace marlune
