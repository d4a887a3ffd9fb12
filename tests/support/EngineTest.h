// A test with a running engine of its own: no window, an empty scene, a fresh data folder and a fixed seed. Any error
// that is logged and not claimed with `errors.Take` fails it.
#pragma once

#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "playtest/TemporaryFolder.h"
#include "support/ErrorWatch.h"

namespace marlune {

class EngineTest : public testing::Test {
protected:
    EngineTest();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // False when the condition did not come to hold within that much game time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
    // Quits, and starts a new engine on the same data folder.
    void RestartEngine();

    // Builds objects from a prefab's JSON text.
    static SceneObject& Build(const std::string& json, Ref<SceneObject> parent = nullptr);

    ErrorWatch errors;
    TemporaryFolder dataFolder;
    std::unique_ptr<Engine> engine;
};

}  // namespace marlune
