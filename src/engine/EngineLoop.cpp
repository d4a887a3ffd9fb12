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

using Clock = std::chrono::steady_clock;

constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;
// After a longer stall the game falls behind the wall clock, and does not race to catch up.
constexpr int kMostStepsPerDraw = 8;

int stepsPerDraw = 1;

void QuitOnSignals() {
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int) { Engine::RequestQuit(); });
    }
}

}  // namespace

void Engine::Run() {
    QuitOnSignals();
    Desktop& desktop = Desktop::Get();
    Clock::time_point nextStep = Clock::now();
    Clock::time_point lastDraw = nextStep - kStep;
    while (!IsQuitRequested()) {
        desktop.PumpEvents();
        const Clock::time_point now = Clock::now();
        FramePace::secondsPerDraw = std::chrono::duration<float>(now - std::exchange(lastDraw, now)).count();
        nextStep = std::max(nextStep, now - kStep * (kMostStepsPerDraw - 1));
        for (; nextStep <= now; nextStep += kStep) {
            Step();
        }
        Guarded("drawing", [&] { desktop.DrawFrame(); });
        std::this_thread::sleep_until(nextStep + kStep * (stepsPerDraw - 1));
    }
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    stepsPerDraw = framesPerSecond > 0 ? std::clamp(Time::kFramesPerSecond / framesPerSecond, 1, kMostStepsPerDraw) : 1;
}

}  // namespace marlune
