// The engine's side of the scene: owns the roots, builds trees and runs the components' hooks in their order.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace marlune {

class Lifecycle {
public:
    static std::vector<std::unique_ptr<SceneObject>>& Roots();

    // These two run no hook. What they build stays inactive until Refresh.
    static SceneObject& NewObject(std::string name, SceneObject* parent, bool activeSelf);
    static Component& Attach(SceneObject& object, Component::Factory factory, bool enabled);
    // Makes roots of the object's children, also without running a hook.
    static std::vector<Ref<SceneObject>> ReleaseChildren(SceneObject& object);
    static Component::Factory FactoryOf(const Component& component) { return component.m_Factory; }
    // Null for a name that was never registered.
    static Component::Factory FindFactory(std::string_view name);

    // Brings whole trees in line with their active flags, and runs the hooks that this calls for.
    static void Refresh(const std::vector<Ref<SceneObject>>& trees);
    static void Refresh(Component& component);

    static void DestroyLater(Tracked& objectOrComponent, float delay);
    // Every OnDeactivated of all the trees comes before the first OnDestroyed.
    static void DestroyNow(const std::vector<Ref<SceneObject>>& trees);
    static void DestroyNow(Component& component);

    static void RunStarts();
    static void RunFrames();
    static void RunLateFrames();
    static void RunDebugGui();
    // True when something was destroyed in this frame.
    static bool EndFrame();
    static void Shutdown();

private:
    using Hook = void (Component::*)();

    static void Call(Component& component, Hook hook, const char* hookName);
    static void CallStarted(Hook hook, const char* hookName, unsigned hookBit);
    static void UpdateActiveFlags(SceneObject& object, std::vector<Ref<Component>>& changed);
    static void Create(Component& component);
    static void SyncRunning(Component& component);
    static void CollectComponents(SceneObject& object, std::vector<Ref<Component>>& components);
    static bool IsDoomed(const SceneObject& object);
    static void Expire(SceneObject& object);
    static void Expire(Component& component);
    static void LeaveFrameList(Component& component);
};

}  // namespace marlune
