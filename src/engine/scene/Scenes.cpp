#include "engine/scene/Scenes.h"

#include <deque>

#include "engine/resource/Resources.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabNode.h"
#include "engine/scene/World.h"

namespace marlune {
namespace {

// A load is spread over half a second, since a loading screen that is gone in a few frames reads as a flicker.
// Reading the file and loading its assets get a frame each, so that the screen keeps moving.
constexpr int kLoadFrames = 30;
constexpr int kReadFrame = 1;
constexpr int kCheckFrame = 2;
constexpr float kProgressPerFrame = SceneLoad::kReadyProgress / kLoadFrames;

std::string activeName;
std::deque<std::shared_ptr<SceneLoad>> loads;

std::string KeyOf(const std::string& name) {
    return "Scenes/" + name;
}

void Prepare(SceneLoad& load) {
    const long frame = std::lround(load.progress / kProgressPerFrame) + 1;
    if (frame == kReadFrame) {
        Prefab::Require(KeyOf(load.name));
    } else if (frame == kCheckFrame) {
        Prefab::Require(KeyOf(load.name))->Validate();
    }
    load.progress = frame < kLoadFrames ? static_cast<float>(frame) * kProgressPerFrame : SceneLoad::kReadyProgress;
}

// Ends the given load and those that were begun before it.
void FinishUpTo(const std::shared_ptr<SceneLoad>& last) {
    while (!last->isDone) {
        loads.front()->progress = 1;
        loads.front()->isDone = true;
        loads.pop_front();
    }
}

}  // namespace

bool Scenes::Exists(const std::string& name) {
    return Resources::Find(KeyOf(name), ".json").has_value();
}

const std::string& Scenes::ActiveName() {
    return activeName;
}

void Scenes::Load(const std::string& name) {
    std::vector<Ref<SceneObject>> old = World::Roots();
    std::erase_if(old, [](const Ref<SceneObject>& root) { return root->SurvivesSceneSwitch(); });

    // The new scene is built first, so that a bad file leaves the old one standing.
    SceneObject& holder = Prefab::Require(KeyOf(name))->m_Root->Build(nullptr);
    Lifecycle::DestroyNow(old);
    activeName = name;

    const std::vector<Ref<SceneObject>> roots = Lifecycle::ReleaseChildren(holder);
    holder.DestroyNow();
    Lifecycle::Refresh(roots);
    Loaded().Raise(name);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name) {
    return loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{.name = name}));
}

Event<const std::string&>& Scenes::Loaded() {
    static Event<const std::string&> loaded;
    return loaded;
}

void Scenes::StepLoads() {
    if (loads.empty()) {
        return;
    }
    for (const std::shared_ptr<SceneLoad>& load : std::deque(loads)) {
        try {
            if (load->progress < SceneLoad::kReadyProgress) {
                Prepare(*load);
            } else if (load->allowActivation) {
                FinishUpTo(load);
                Load(load->name);
                return;
            }
        } catch (...) {
            LogCurrentException("loading the scene " + load->name);
            load->isDone = true;
            std::erase(loads, load);
        }
    }
}

void Scenes::Reset() {
    activeName.clear();
    loads.clear();
    Loaded().Clear();
}

}  // namespace marlune
