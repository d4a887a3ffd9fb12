/*
 * Drives the game through login, map, tank and level with scripted steps, and logs the frames of
 * each stretch into one Tour. A Tourist owns the player and gives it a frame runner that steps and
 * draws; recording swaps in a timed runner for a stretch and then puts this one back. The visits
 * must run in order, as each starts on the screen where the one before ended. A separate function
 * times frames of a bare scene as a baseline.
 */
#include "bench/Tour.h"

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/device/Desktop.h"
#include "engine/scene/Scenes.h"
#include "playtest/Player.h"
#include "playtest/Script.h"

namespace marlune::bench {
namespace {

constexpr int kSceneFrames = 200;
constexpr int kTankFish = 30;
constexpr int kTankAccessories = 20;

struct Popup {
    const char* name;
    const char* opener;
    const char* closer;
};

constexpr Popup kMapPopups[] = {
    {"profile", "Top/Avatar", "ExitButton"},
    {"ranking", "Grid/Rank", "RankingPanel/Exit"},
    {"settings", "Grid/Setting", "Btn_Exit"},
};

class Tourist {
public:
    Tourist(Clock clock, const std::filesystem::path& shotFolder)
        : m_Clock(clock), m_TakesShots(!shotFolder.empty()), m_Player({.outFolder = shotFolder}) {
        // Every frame is drawn, as a player sees it, so that a scene is measured with what it showed before.
        m_Player.runFrame = [](Engine& engine) {
            engine.Step();
            Desktop::Get().DrawFrame();
        };
    }

    Tour Go() {
        Start();
        VisitMap();
        VisitTank();
        VisitLevel();
        m_Player.Quit();
        return m_Tour;
    }

private:
    void Start() {
        Run("account midgame");
        m_Player.Until("StartPanel/StartBtn");
        // The start time is taken after a complete frame of the login screen is drawn and before
        // the tank is filled, so the filling does not count.
        Desktop::Get().DrawFrame(FrameKind::Complete);
        m_Tour.startMilliseconds = Now(m_Clock);
        Run(fmt::format("crowd-tank {} {}", kTankFish, kTankAccessories));
    }

    void VisitMap() {
        Run("tap StartPanel/StartBtn\n until StartPanel/Tip");
        Switch("login to map", "tap LoginView(Clone)/StartPanel\n until SceneFuncView(Clone)", "LoadingView_V");
        Scene("map", [&] {
            // Half of the scene's 200 frames, as seconds of game time, so the drags there and back
            // take 100 frames each.
            constexpr double kDragSeconds = kSceneFrames / 2.0 / Time::kFramesPerSecond;
            m_Player.Drag({540, 1400}, {540, 600}, kDragSeconds);
            m_Player.Drag({540, 600}, {540, 1400}, kDragSeconds);
        });
        for (const Popup& popup : kMapPopups) {
            Open(popup.name, popup.opener);
            Run(fmt::format("tap {}\n wait 1", popup.closer));
        }
    }

    void VisitTank() {
        Switch("map to tank", "tank 1", "LoadingView_H");
        Scene("tank", [&] { m_Player.RunFrames(kSceneFrames); });
        Open("book", "Func/Fish");
        Scene("book", [&] { m_Player.RunFrames(kSceneFrames); });
        Run("tap Frame/Right/Exit\n wait 1");
        Switch("tank to map", "tap InfoPanel/Home/Home\n scene 03.MainScene_1", "LoadingView_V");
    }

    void VisitLevel() {
        Switch("map to level", "level 20", "LoadingView_V");
        Run("choose\n autoplay 1\n settle");
        Scene("level", [&] {
            // The end is tested only between rounds, so the log can hold more than 200 frames.
            for (const long end = Time::FrameCount() + kSceneFrames; Time::FrameCount() < end;) {
                Run("piece 4 4 IntensifyBombPiece\n piece 3 4 HorizontalPiece\n piece 5 4 VerticalPiece\n"
                    "piece 4 3 SpecialFive\n piece 4 5 BombPiece\n fire 4 4\n wait 0.5\n settle");
            }
        });
    }

    void Run(const std::string& steps) { RunScript(m_Player, steps); }

    FrameLog Record(const std::function<void()>& play) { return RecordFrames(m_Player, m_Clock, play); }

    // A switch lasts until the new scene has stood uncovered for a moment.
    void Switch(const std::string& name, const std::string& steps, const std::string& loadingScreen) {
        // For "LoadingView_V" the script ends in "gone LoadingView_V(Clone)" and "wait 0.25", and
        // all of it is recorded, the loading included.
        const std::string script = fmt::format("{}\n gone {}(Clone)\n wait 0.25", steps, loadingScreen);
        m_Tour.switches.push_back({name, Record([&] { Run(script); })});
    }

    void Open(const std::string& name, const std::string& opener) {
        // Asked before the recording, so any frames that this runs stay out of the popup's times.
        m_Player.ReachablePoint(opener);
        m_Tour.popups.push_back({name, Record([&] { Run("tap " + opener + "\n wait 0.5"); })});
    }

    void Scene(const std::string& name, const std::function<void()>& play) {
        m_Tour.scenes.push_back({name, Record(play)});
        // The shot comes after the recording, so taking it does not add to the scene's times.
        if (m_TakesShots) {
            m_Player.Shot(name);
        }
    }

    Clock m_Clock;
    bool m_TakesShots;
    Player m_Player;
    Tour m_Tour;
};

}  // namespace

Tour TakeTour(Clock clock, const std::filesystem::path& shotFolder) {
    return Tourist(clock, shotFolder).Go();
}

FrameLog DrawBareFrames(Clock clock) {
    // Declared before the engine, so the folder outlives the engine that uses it.
    const TemporaryFolder dataFolder;
    Engine engine({.dataFolder = dataFolder.Path()});
    Scenes::Load("BareFrame");
    // Drawn before the log begins, so the cost of the first frame is left out.
    Desktop::Get().DrawFrame(FrameKind::Complete);
    FrameLog frames;
    while (std::ssize(frames.whole) < kSceneFrames) {
        frames.RunFrame(engine, clock);
    }
    return frames;
}

}  // namespace marlune::bench
