// A piece of behaviour or data on a scene object. The scene owns it; keep it in a Ref.
//
// When a tree of objects is loaded or instantiated it is built whole, then every OnCreated runs (children before their
// parent), then every OnActivated, all inside the call. An inactive object's hooks wait for its first activation.
// Each frame: input, OnStarted of newcomers, OnFrame, routines, tweens, animation and physics, OnLateFrame, and last
// the objects that were destroyed go. An exception in a hook is logged and ends only that hook.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"

namespace marlune {

class FieldList;
class SceneObject;

class Component : public Tracked {
public:
    using Factory = std::unique_ptr<Component> (*)();

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Not yet set in the constructor: use OnCreated.
    SceneObject& Object() const { return *m_Object; }

    // A disabled component gets no frame steps and no input, and draws nothing. Its routines go on.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_Running; }

    // Removes the component from its object at the end of the frame, or at once.
    void Destroy();
    void DestroyNow();

    // The fields that a prefab can set and that a clone copies.
    virtual void ListFields(FieldList&) {}

    // On an inactive object nothing starts, and a warning is logged. Several routines may share a name.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    // A routine that only waits and then runs the action.
    RoutineHandle CallAfter(double seconds, std::function<void()> action, std::string name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    // Stops all but the routine that is running now.
    void StopOtherRoutines();
    int CountRoutines(std::string_view name) const;
    std::vector<std::string> RunningRoutineNames() const;

protected:
    // Once, even when the component is disabled.
    virtual void OnCreated() {}
    // Each time it becomes both active and enabled.
    virtual void OnActivated() {}
    // Once ever, before its first OnFrame.
    virtual void OnStarted() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    // Draws with DebugGui, once a frame.
    virtual void OnDebugGui() {}
    virtual void OnDeactivated() {}
    // When the game quits, before anything is destroyed.
    virtual void OnQuit() {}
    // Only after OnCreated. Refs to the object and its components still hold.
    virtual void OnDestroyed() {}

private:
    friend class Lifecycle;
    friend class RoutineScheduler;
    friend class SceneObject;

    SceneObject* m_Object = nullptr;
    Factory m_Factory = nullptr;
    std::vector<std::weak_ptr<RoutineTask>> m_Routines;
    int m_FrameSlot = -1;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Dying = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

// Gives a component type the name by which scenes and prefabs use it.
void RegisterComponent(std::string_view name, Component::Factory factory);

template <class T>
void RegisterComponent(std::string_view name) {
    RegisterComponent(name, MakeComponent<T>);
}

}  // namespace marlune
