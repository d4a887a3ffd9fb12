// Plays the real game with no display, on a virtual clock and as fast as it can. Its touches go through the real hit
// test. Whatever does not hold throws a PlayError, and so does an error in the log that was not expected.
//
// A path is the tail of an active object's path, such as "ShopView(Clone)/Panel/Btn_Buy".
#pragma once

#include <functional>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "engine/scene/SceneObject.h"
#include "playtest/TemporaryFolder.h"

namespace marlune {

struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlayOptions {
    std::uint64_t seed = 1;
    // Where screenshots go.
    std::filesystem::path outFolder = ".";
};

class Player {
public:
    // How much game time a step waits for what it needs.
    static constexpr double kPatience = 20;

    explicit Player(PlayOptions options = {});
    ~Player();

    // The game starts at the first call that needs it, in a fresh data folder; until then its options can be changed.
    GameOptions& Options() { return m_GameOptions; }
    Game& GetGame();
    bool HasStarted() const { return m_Game != nullptr; }
    // Quits in good order. The next call that needs the game starts it again on the same data.
    void Quit();

    // The clock does not run ahead of a reply that is on its way.
    void RunFrames(int count = 1);
    void Wait(double seconds);
    // `what` completes "gave up waiting for".
    void WaitFor(const std::function<bool()>& condition, const std::string& what, double seconds = kPatience);

    SceneObject& Until(const std::string& path);
    void UntilGone(const std::string& path);
    void UntilText(const std::string& path, const std::string& value);
    // Keeps what an object reads now, and later waits for it to read so again, across restarts too.
    void NoteText(const std::string& path);
    void UntilNotedText(const std::string& path);

    // These wait until a touch can reach the widget or collider, and fail when it stays covered or off screen.
    Vec2 ReachablePoint(const std::string& path);
    void Tap(const std::string& path) { TapAt(ReachablePoint(path)); }
    void TapAt(Vec2 point, double holdSeconds = 0);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.25);
    void Type(const std::string& text);
    // Random touches, most of them on controls.
    void Monkey(double seconds);

    void Shot(const std::string& name);
    // The virtual screen fits itself into the window, so only the pixels of each frame change.
    void ResizeWindow(int width, int height);
    // Prints the seed that replays the failure, and leaves a screenshot of it.
    void ReportFailure(const std::string& name);

    // Errors that contain the text are expected from now on.
    void AllowError(const std::string& text);
    void CheckLog();
    // Whether the error is the one the data layer logs for a file of the player's cache that is not there. A game that
    // starts afresh logs one for each; a file that is there but cannot be read is still an error.
    static bool IsMissingCacheError(std::string_view error);

    // Chance for bots, apart from the game's own.
    std::mt19937_64& Dice() { return m_Dice; }

    // What one frame is. Replace it to draw or to time the frames.
    std::function<void(Engine&)> runFrame = &Engine::Step;

private:
    PlayOptions m_Options;
    TemporaryFolder m_DataFolder;
    GameOptions m_GameOptions;
    std::unique_ptr<Game> m_Game;
    std::mt19937_64 m_Dice;
    std::map<std::string, std::string> m_NotedTexts;

    std::mutex m_ErrorLock;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_AllowedErrors;
    int m_Capture = 0;
};

}  // namespace marlune
