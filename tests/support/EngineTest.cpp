/*
 * Steps a test's engine by hand: running for some seconds or until a condition holds comes down to
 * one frame loop, which waits up to five seconds for pending work before each step.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/base/DateTime.h"
#include "engine/base/PendingWork.h"
#include "engine/base/Time.h"
#include "engine/scene/Prefab.h"

namespace marlune {

EngineTest::EngineTest() {
    LocalClock::FollowDevice();
    RestartEngine();
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        PendingWork::WaitForAll(std::chrono::seconds(5));
        engine->Step();
    }
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (const double end = Time::RealTime() + seconds; !condition(); RunFrames()) {
        if (Time::RealTime() >= end) {
            return false;
        }
    }
    return true;
}

void EngineTest::RestartEngine() {
    // The old engine goes first; otherwise it would still be alive, on the same folder, while the
    // new one is built.
    engine.reset();
    engine = std::make_unique<Engine>(EngineOptions{.dataFolder = dataFolder.Path(), .seed = 1});
}

SceneObject& EngineTest::Build(const std::string& json, Ref<SceneObject> parent) {
    return Prefab::Parse("Test", json)->Instantiate(parent);
}

}  // namespace marlune
