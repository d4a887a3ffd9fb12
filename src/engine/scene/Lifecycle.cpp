/*
 * Moves components through creation, activation, start, frame steps and destruction, with the
 * file's lists as shared state. A refresh updates the active flags of whole trees, then creates
 * and activates components; those that begin to run enter frameList, and newcomers too until they
 * have started. Destruction marks its targets as dying, which makes the same refresh deactivate
 * them, then clears the Refs to them and moves them to the graveyard. EndFrame frees the graveyard
 * and closes gaps in frameList, so it must come after the frame's other steps.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/base/TypeName.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/World.h"

namespace marlune {
namespace {

// A destruction that waits for its time. If the target goes earlier by another way, the Ref turns
// null and EndFrame drops the entry.
struct Sentence {
    Ref<Tracked> target;
    double dueTime = 0;
};

// The hooks that run in every frame.
enum FrameHook : unsigned { kFrame = 1, kLateFrame = 2, kDebugGui = 4 };

struct FrameEntry {
    Component* component = nullptr;
    // Those that it overrides. Most components have none, and calling their empty ones took a fifth of a frame's logic.
    unsigned hooks = 0;
};

// Running components in the order they were activated; one that stops leaves a null until the frame ends.
std::vector<FrameEntry> frameList;
// Set by LeaveFrameList, so that EndFrame renumbers the slots only after a frame in which
// something stopped.
bool frameListHasGaps = false;
// May hold a component twice, if it stopped and ran again before its start; m_Started makes the
// second entry do nothing.
std::vector<Ref<Component>> newcomers;
std::vector<Sentence> sentences;
// What was destroyed stays in memory until the frame ends, since one of its own functions may still be running.
std::vector<std::unique_ptr<Tracked>> graveyard;

// A local static is built on first use, so even a registration made during static initialisation
// finds the map ready.
std::map<std::string, Component::Factory, std::less<>>& Registry() {
    static std::map<std::string, Component::Factory, std::less<>> registry;
    return registry;
}

// The dead item must be in the list, since the search result is used unchecked. Moving the owner
// out first leaves only an empty pointer to erase, so nothing is freed here.
template <class T>
void Bury(std::vector<std::unique_ptr<T>>& owners, T& dead) {
    const auto found = std::ranges::find(owners, &dead, &std::unique_ptr<T>::get);
    graveyard.push_back(std::move(*found));
    owners.erase(found);
}

// Uses an extension of g++, which gives the function that a virtual call would reach.
bool Overrides(Component& component, void (Component::*hook)()) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
    using Function = void (*)(Component*);
    // A bare Component, whose hooks are the empty ones to compare with.
    static Component plain;
    return reinterpret_cast<Function>(component.*hook) != reinterpret_cast<Function>(plain.*hook);
#pragma GCC diagnostic pop
}

}  // namespace

void RegisterComponent(std::string_view name, Component::Factory factory) {
    const auto [entry, added] = Registry().emplace(name, factory);
    // Registering the same type again under its name is accepted; only a different factory for a
    // taken name throws.
    if (!added && entry->second != factory) {
        throw std::logic_error("two components are registered as " + std::string(name));
    }
}

Component::Factory Lifecycle::FindFactory(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<std::unique_ptr<SceneObject>>& Lifecycle::Roots() {
    static std::vector<std::unique_ptr<SceneObject>> roots;
    return roots;
}

SceneObject& Lifecycle::NewObject(std::string name, SceneObject* parent, bool activeSelf) {
    std::unique_ptr<SceneObject> object(new SceneObject);
    object->m_Name = std::move(name);
    object->m_Parent = parent;
    object->m_Layer = parent ? parent->m_Layer : 0;
    object->m_ActiveSelf = activeSelf;
    auto& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

Component& Lifecycle::Attach(SceneObject& object, Component::Factory factory, bool enabled) {
    // The list holds pointers, so this reference stays good when more components are attached and
    // the vector grows.
    Component& component = *object.m_Components.emplace_back(factory());
    component.m_Object = &object;
    component.m_Factory = factory;
    component.m_Enabled = enabled;
    return component;
}

std::vector<Ref<SceneObject>> Lifecycle::ReleaseChildren(SceneObject& object) {
    // The Refs are taken before the list is emptied. The children's active flags are left as they
    // were, so the caller has to Refresh what is returned.
    const std::vector<Ref<SceneObject>> children = object.Children();
    for (auto& child : std::exchange(object.m_Children, {})) {
        child->m_Parent = nullptr;
        Roots().push_back(std::move(child));
    }
    return children;
}

// Nothing thrown by a hook gets past this, so the steps that follow a call, such as burying a
// destroyed component, still happen.
void Lifecycle::Call(Component& component, Hook hook, const char* hookName) {
    try {
        (component.*hook)();
    } catch (...) {
        LogCurrentException(TypeName(typeid(component)) + "::" + hookName + " of " + component.Object().Path());
    }
}

void Lifecycle::UpdateActiveFlags(SceneObject& object, std::vector<Ref<Component>>& changed) {
    const bool active = object.m_ActiveSelf && !object.m_Dying && (!object.m_Parent || object.m_Parent->m_Active);
    // The parent's flag must be up to date already. An unchanged object ends the descent, so a
    // child whose own switch was flipped has to be passed to Refresh itself, not through its
    // parent.
    if (active == object.m_Active) {
        return;
    }
    object.m_Active = active;
    // Children go first, which puts their components ahead of the parent's in the list and so
    // gives the hooks their order. Our own flag is set by now, since the children read it.
    for (const auto& child : object.m_Children) {
        UpdateActiveFlags(*child, changed);
    }
    for (const auto& component : object.m_Components) {
        changed.emplace_back(*component);
    }
}

void Lifecycle::Refresh(const std::vector<Ref<SceneObject>>& trees) {
    std::vector<Ref<Component>> changed;
    for (const Ref<SceneObject>& tree : trees) {
        if (tree) {
            UpdateActiveFlags(*tree, changed);
        }
    }
    // Routines end before any hook of this refresh runs. Only an inactive object stops them; a
    // component that is merely disabled keeps its own.
    for (const Ref<Component>& component : changed) {
        if (component && !component->Object().IsActive()) {
            component->StopAllRoutines();
        }
    }
    // Any hook may change or destroy what comes after it, so each step looks again.
    for (const auto step : {Create, SyncRunning}) {
        for (const Ref<Component>& component : changed) {
            if (component) {
                step(*component);
            }
        }
    }
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    SyncRunning(component);
}

void Lifecycle::Create(Component& component) {
    if (!component.m_Created && !component.m_Dying && component.Object().IsActive()) {
        // Set before the hook, so that a refresh from inside OnCreated, for instance through
        // SetEnabled, can't run it a second time.
        component.m_Created = true;
        Call(component, &Component::OnCreated, "OnCreated");
    }
}

// Compares the wanted state with the current one and acts only on a difference, so it can be
// called at any time. A disabled component on an active object wants false, has false, and gets no
// hook.
void Lifecycle::SyncRunning(Component& component) {
    const bool running =
        component.m_Created && component.m_Enabled && !component.m_Dying && component.Object().IsActive();
    if (running == component.m_Running) {
        return;
    }
    // Updated before the hooks, which may themselves enable, disable or destroy this component and
    // come back here.
    component.m_Running = running;
    if (!running) {
        LeaveFrameList(component);
        Call(component, &Component::OnDeactivated, "OnDeactivated");
        return;
    }
    // The index that the push below will fill, so it has to be read before the push.
    component.m_FrameSlot = static_cast<int>(frameList.size());
    // Each true counts as 1 and is scaled to its bit: overriding OnFrame and OnDebugGui gives 1 |
    // 4 = 5. With 0 the component still has a slot, but the frame loops pass it by.
    const unsigned hooks = Overrides(component, &Component::OnFrame) * kFrame |
                           Overrides(component, &Component::OnLateFrame) * kLateFrame |
                           Overrides(component, &Component::OnDebugGui) * kDebugGui;
    frameList.push_back({&component, hooks});
    if (!component.m_Started) {
        newcomers.emplace_back(component);
    }
    Call(component, &Component::OnActivated, "OnActivated");
}

void Lifecycle::LeaveFrameList(Component& component) {
    if (component.m_FrameSlot >= 0) {
        // The entry is blanked, not erased, so the other slots keep their numbers and a frame loop
        // under way isn't disturbed. The -1 makes a second call do nothing.
        frameList[std::exchange(component.m_FrameSlot, -1)] = {};
        frameListHasGaps = true;
    }
}

void Lifecycle::DestroyLater(Tracked& objectOrComponent, float delay) {
    // The tolerance makes the entry due slightly early, so rounding in the clock can't push it
    // into a later frame.
    sentences.push_back({objectOrComponent, Time::Now() + delay - RoutineScheduler::kTolerance});
}

void Lifecycle::CollectComponents(SceneObject& object, std::vector<Ref<Component>>& components) {
    for (Component* component : object.MatchesInTree([](const Component&) { return true; }, Search::IncludeInactive)) {
        components.emplace_back(component);
    }
}

// Looks up through the parents because, until Expire, only the root of a dying tree carries the
// mark.
bool Lifecycle::IsDoomed(const SceneObject& object) {
    return object.m_Dying || (object.m_Parent && IsDoomed(*object.m_Parent));
}

void Lifecycle::DestroyNow(const std::vector<Ref<SceneObject>>& trees) {
    std::vector<Ref<SceneObject>> doomed;
    for (const Ref<SceneObject>& tree : trees) {
        // Marks and tests in one step: a tree listed twice, or one that an outer call is already
        // destroying, is taken once.
        if (tree && !std::exchange(tree->m_Dying, true)) {
            doomed.push_back(tree);
        }
    }
    // The dying mark forces the active flags to false, so this is what stops the routines and runs
    // OnDeactivated.
    Refresh(doomed);

    // Gathered only now, as OnDeactivated may have added, moved or destroyed components.
    std::vector<Ref<Component>> components;
    for (const Ref<SceneObject>& tree : doomed) {
        if (tree) {
            CollectComponents(*tree, components);
        }
    }
    for (const Ref<Component>& component : components) {
        // An earlier hook may have moved the object to safety.
        if (component && IsDoomed(component->Object()) && !std::exchange(component->m_Dying, true) &&
            component->m_Created) {
            Call(*component, &Component::OnDestroyed, "OnDestroyed");
        }
    }

    // If one doomed tree lies inside another that was expired first, its Ref is null by now; it
    // stays with its parent and is freed along with it.
    for (const Ref<SceneObject>& tree : doomed) {
        if (SceneObject* object = tree.Get()) {
            Expire(*object);
            Bury(object->Siblings(), *object);
            // Cleared only after Siblings() has been used. The buried object must not point to a
            // parent that may be freed before it.
            object->m_Parent = nullptr;
        }
    }
}

void Lifecycle::DestroyNow(Component& component) {
    // Also ends a nested call, as when OnDestroyed destroys its own component again.
    if (!component.IsAlive() || std::exchange(component.m_Dying, true)) {
        return;
    }
    SyncRunning(component);
    if (component.m_Created) {
        Call(component, &Component::OnDestroyed, "OnDestroyed");
    }
    // OnDestroyed may have destroyed the whole object, which expires this component too. The
    // reference can still be asked, because the graveyard holds the memory.
    if (component.IsAlive()) {
        Expire(component);
        Bury(component.Object().m_Components, component);
    }
}

// Runs no hook. It clears the Refs to the whole subtree, while the children stay owned by their
// parents and are freed with the root.
void Lifecycle::Expire(SceneObject& object) {
    for (const auto& child : object.m_Children) {
        Expire(*child);
    }
    for (const auto& component : object.m_Components) {
        Expire(*component);
    }
    object.m_Dying = true;
    object.m_Active = false;
    object.Expire();
}

void Lifecycle::Expire(Component& component) {
    component.m_Dying = true;
    component.m_Running = false;
    LeaveFrameList(component);
    component.StopAllRoutines();
    component.Expire();
}

void Lifecycle::RunStarts() {
    // By index: a start may activate more components, which then start in this frame too.
    for (std::size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i].Get();
        // One that stopped before its start is skipped and dropped from the list, but it is queued
        // again when it next runs, as m_Started is still false.
        if (component && component->m_Running && !std::exchange(component->m_Started, true)) {
            Call(*component, &Component::OnStarted, "OnStarted");
        }
    }
    newcomers.clear();
}

void Lifecycle::CallStarted(Hook hook, const char* hookName, unsigned hookBit) {
    // The count is fixed here, so components activated by these hooks wait for a later pass.
    const std::size_t count = frameList.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The entry is copied because a hook may activate components and make the vector
        // reallocate. A gap has no hook bits, so its null component is never followed.
        if (const FrameEntry entry = frameList[i]; (entry.hooks & hookBit) && entry.component->m_Started) {
            Call(*entry.component, hook, hookName);
        }
    }
}

void Lifecycle::RunFrames() {
    CallStarted(&Component::OnFrame, "OnFrame", kFrame);
}

void Lifecycle::RunLateFrames() {
    CallStarted(&Component::OnLateFrame, "OnLateFrame", kLateFrame);
}

void Lifecycle::RunDebugGui() {
    CallStarted(&Component::OnDebugGui, "OnDebugGui", kDebugGui);
}

bool Lifecycle::EndFrame() {
    // By index and with a copy, since the hooks run below may add sentences. Those already due are
    // carried out in this same loop.
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        const Sentence sentence = sentences[i];
        if (sentence.dueTime > Time::Now()) {
            continue;
        }
        if (const Ref<SceneObject> object = sentence.target.As<SceneObject>()) {
            object->DestroyNow();
        } else if (const Ref<Component> component = sentence.target.As<Component>()) {
            component->DestroyNow();
        }
    }
    // Drops what was just destroyed and what had gone before; entries for a later time keep a live
    // target and stay.
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.target; });
    // The graveyard is emptied before the destructors run, at the end of this statement, so they
    // don't work on a list that is being cleared.
    const bool anyDestroyed = !std::exchange(graveyard, {}).empty();

    if (std::exchange(frameListHasGaps, false)) {
        std::erase_if(frameList, [](const FrameEntry& entry) { return !entry.component; });
        // Slots must match positions again, or LeaveFrameList would blank someone else's entry.
        // With slot 1 empty, the component in slot 2 moves to 1.
        for (std::size_t slot = 0; slot < frameList.size(); ++slot) {
            frameList[slot].component->m_FrameSlot = static_cast<int>(slot);
        }
    }
    return anyDestroyed;
}

void Lifecycle::Shutdown() {
    std::vector<Ref<Component>> components;
    for (const auto& root : Roots()) {
        CollectComponents(*root, components);
    }
    // Goes to inactive and disabled components as well, as long as their OnCreated has run.
    for (const Ref<Component>& component : components) {
        if (component && component->m_Created) {
            Call(*component, &Component::OnQuit, "OnQuit");
        }
    }
    // A hook may still make objects; those go in the next round.
    while (!Roots().empty()) {
        DestroyNow(World::Roots());
    }
    newcomers.clear();
    // Frees what the rounds above buried, and drops delayed destructions whose targets are gone.
    EndFrame();
}

}  // namespace marlune
