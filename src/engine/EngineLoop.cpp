#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/Engine.h"
#include "engine/FramePace.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/device/Desktop.h"

namespace marlune {
namespace {

int stepsPerDraw = 1;

}  // namespace

void Engine::QuitOnSignals() {
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int) { Engine::RequestQuit(); });
    }
}

void Engine::Run() {
    QuitOnSignals();
    Desktop& desktop = Desktop::Get();
    StepPacer pacer(StepPacer::Clock::now());
    StepPacer::Clock::time_point lastDraw = StepPacer::Clock::now() - StepPacer::kStep;
    while (!IsQuitRequested()) {
        desktop.PumpEvents();
        const StepPacer::Clock::time_point now = StepPacer::Clock::now();
        FramePace::secondsPerDraw = std::chrono::duration<float>(now - std::exchange(lastDraw, now)).count();
        for (int steps = pacer.StepsDue(now); steps > 0; --steps) {
            Step();
        }
        Guarded("drawing", [&] { desktop.DrawFrame(); });
        std::this_thread::sleep_until(pacer.WakeTime(stepsPerDraw));
    }
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    stepsPerDraw =
        framesPerSecond > 0 ? std::clamp(Time::kFramesPerSecond / framesPerSecond, 1, StepPacer::kMostStepsPerDraw) : 1;
}

}  // namespace marlune
