#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/FramePace.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/device/Desktop.h"
#include "engine/render/Preparation.h"

namespace marlune {
namespace {

int stepsPerDraw = 1;

struct Loop {
    StepPacer pacer{StepPacer::Clock::now()};
    StepPacer::Clock::time_point lastDraw = StepPacer::Clock::now() - StepPacer::kStep;
    // Set while nothing is drawn, so that the first frame shown again has all in it: it replaces a picture that may
    // have been left for seconds, and what changed meanwhile, such as a popup that opened, was never prepared.
    bool isUnseen = false;
};

std::optional<Loop> loop;

}  // namespace

void Engine::QuitOnSignals() {
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int) { Engine::RequestQuit(); });
    }
}

void Engine::Run() {
    QuitOnSignals();
    while (!IsQuitRequested()) {
        RunTurn();
    }
}

void Engine::RunTurn() {
    if (!loop) {
        loop.emplace();
        AtShutdown([] { loop.reset(); });
    }
    Desktop& desktop = Desktop::Get();
    desktop.PumpEvents();
    const StepPacer::Clock::time_point now = StepPacer::Clock::now();
    for (int steps = loop->pacer.StepsDue(now); steps > 0; --steps) {
        Step();
    }
    if (!desktop.IsShown()) {
        // The game's timers, its servers and the network go on, but a frame that nobody sees is not drawn. Any event,
        // such as the window showing again, ends the wait at once, and that turn draws.
        loop->lastDraw = now;
        loop->isUnseen = true;
        desktop.WaitForEvents(loop->pacer.WakeTime(1));
        return;
    }
    FramePace::secondsPerDraw = std::chrono::duration<float>(now - std::exchange(loop->lastDraw, now)).count();
    const FrameKind kind = std::exchange(loop->isUnseen, false) ? FrameKind::Complete : FrameKind::Prompt;
    Guarded("drawing", [&] { desktop.DrawFrame(kind); });
    std::this_thread::sleep_until(loop->pacer.WakeTime(stepsPerDraw));
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    stepsPerDraw =
        framesPerSecond > 0 ? std::clamp(Time::kFramesPerSecond / framesPerSecond, 1, StepPacer::kMostStepsPerDraw) : 1;
}

}  // namespace marlune
