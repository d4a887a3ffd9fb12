/*
 * Sets up the engine's shared state, runs one logic frame at a time and tears everything down
 * again. The flags and shutdown actions belong to the process and not to an Engine object, which
 * is why the constructor and destructor set them back. Step fixes the order of a frame: clock,
 * scene loads, input, game code, animation, physics, late code, then layout.
 */
#include "engine/Engine.h"

#include <atomic>

#include "engine/Register.h"
#include "engine/animation/AnimationDriver.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "engine/device/Display.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Layout.h"

namespace marlune {
namespace {

bool windowed = false;
bool quitting = false;
// Set from signal handlers too.
std::atomic<bool> quitRequested = false;
std::vector<std::function<void()>> shutdownActions;

}  // namespace

// The folder lock is taken before the body runs, so when it throws, none of the resets below have
// happened.
Engine::Engine(const EngineOptions& options) : m_DataLock(options.dataFolder) {
    windowed = options.windowed;
    quitRequested = false;
    if (options.seed) {
        Random::Seed(*options.seed);
    }
    Time::Reset();
    Device::Reset(options.dataFolder);
    Display::SetOrientation(Orientation::Portrait);
    InputFeed::Reset();
    EventSystem::Reset();
    RegisterEngineComponents();
    if (windowed) {
        Desktop::OpenWindow(options.title);
    }
}

Engine::~Engine() {
    // Raised before the teardown and lowered after the last shutdown action, so code run by either
    // can ask IsQuitting.
    quitting = true;
    Lifecycle::Shutdown();
    RoutineScheduler::Reset();
    TweenRunner::Reset();
    Scenes::Reset();
    while (!shutdownActions.empty()) {
        // The action is moved out and popped before it runs, so it may itself call AtShutdown: the
        // new action lands on the stack and runs next. One that throws does not keep the others
        // from running.
        const std::function<void()> action = std::move(shutdownActions.back());
        shutdownActions.pop_back();
        Guarded("a shutdown action", action);
    }
    quitting = false;
}

void Engine::Step() {
    Time::Advance();
    LocalClock::AdvanceOneFrame();
    Scenes::StepLoads();
    InputFeed::BeginFrame();
    Guarded("the pointer", EventSystem::Dispatch);
    Lifecycle::RunStarts();
    Lifecycle::RunFrames();
    RoutineScheduler::ResumeDue();
    TweenRunner::Advance();
    AnimationDriver::StepAll();
    Physics::Step();
    Lifecycle::RunLateFrames();
    DebugGui::BeginFrame();
    Lifecycle::RunDebugGui();
    Layout::RebuildAll();
    // These routines come after the layout pass, so they find the sizes that this frame's game
    // code led to.
    RoutineScheduler::ResumeEndOfFrame();
    if (Lifecycle::EndFrame()) {
        Layout::RebuildAll();
    }
}

bool Engine::IsWindowed() {
    return windowed;
}

void Engine::RequestQuit() {
    quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return quitRequested;
}

bool Engine::IsQuitting() {
    return quitting;
}

void Engine::AtShutdown(std::function<void()> action) {
    shutdownActions.push_back(std::move(action));
}

}  // namespace marlune
