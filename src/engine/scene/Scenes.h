// Replaces the scene. A scene is the prefab "Scenes/<name>", whose children become the roots.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"

namespace marlune {

// A scene that loads over several frames.
struct SceneLoad {
    static constexpr float kReadyProgress = 0.9f;

    std::string name;
    // Rises to kReadyProgress, waits there until activation is allowed, and is 1 when done.
    float progress = 0;
    bool allowActivation = true;
    // Also set when the load failed, which is logged, or was overtaken by a later one.
    bool isDone = false;
};

class Scenes {
public:
    static bool Exists(const std::string& name);
    static const std::string& ActiveName();

    // Destroys the old scene and builds the new one inside the call. Throws, and changes nothing, for a bad file.
    static void Load(const std::string& name);
    // Of overlapping loads, each takes its turn when released, unless a later one has already been activated.
    static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

    // Raised with the scene's name, after its OnActivated hooks.
    static Event<const std::string&>& Loaded();

private:
    friend class Engine;
    static void StepLoads();
    static void Reset();
};

}  // namespace marlune
