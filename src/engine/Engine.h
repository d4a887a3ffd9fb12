// Runs the frames. Make one Engine, load a scene, and then either Run it in a window or Step it from a test.
// Destroying it runs every OnQuit and OnDestroyed. It holds its data folder while it lives, so that a second game on
// the same folder throws FolderInUse before it has changed anything.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/resource/FolderLock.h"

namespace marlune {

struct EngineOptions {
    std::string title;
    // Where the player's files are kept.
    std::filesystem::path dataFolder;
    // Without a window there is no sound either, and frames are drawn only when asked for.
    bool windowed = false;
    std::optional<std::uint64_t> seed;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Steps and draws in real time until the window is closed, a signal arrives or RequestQuit is called.
    void Run();
    // One turn of Run: the window's events, the logic steps that are due, a frame unless nobody can see the window,
    // and the wait until the next step.
    void RunTurn();
    // One frame of logic, with no drawing.
    void Step();

    static bool IsWindowed();
    static void RequestQuit();
    // From then on SIGINT and SIGTERM ask to quit. Run does this itself.
    static void QuitOnSignals();
    static bool IsQuitRequested();
    // True while the scene is being torn down; nothing should be made anew then.
    static bool IsQuitting();
    // Runs the action once, after the last OnDestroyed. Actions run newest first.
    static void AtShutdown(std::function<void()> action);
    // Limits how often Run draws. Logic stays at 60 Hz.
    static void SetTargetFrameRate(int framesPerSecond);

private:
    FolderLock m_DataLock;
};

}  // namespace marlune
