/*
 * Lets a component drive its own state, removal and routines by handing the work on. Enabling and
 * destroying go to Lifecycle, which decides what hooks follow, while routines go to
 * RoutineScheduler, whose tasks for this component are listed afresh by each stop or count call.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"

namespace marlune {
namespace {

// The parameters are taken by value because they then live in the coroutine's own frame.
// References would dangle during the wait, after the caller has returned.
Routine WaitThenCall(double seconds, std::function<void()> action) {
    co_await WaitSeconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    // The flag is stored first because the refresh below works out from it whether the component
    // should run. Setting the value it already has runs no hook.
    m_Enabled = enabled;
    // Before OnCreated, the tree's activation is still to reach this component.
    if (m_Created) {
        Lifecycle::Refresh(*this);
    }
}

void Component::Destroy() {
    Lifecycle::DestroyLater(*this, 0);
}

void Component::DestroyNow() {
    Lifecycle::DestroyNow(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return RoutineScheduler::Start(*this, std::move(routine), std::move(name));
}

RoutineHandle Component::CallAfter(double seconds, std::function<void()> action, std::string name) {
    return StartRoutine(WaitThenCall(seconds, std::move(action)), std::move(name));
}

void Component::StopRoutine(std::string_view name) {
    for (const auto& task : RoutineScheduler::TasksOf(*this)) {
        if (task->name == name) {
            task->Stop();
        }
    }
}

void Component::StopAllRoutines() {
    for (const auto& task : RoutineScheduler::TasksOf(*this)) {
        task->Stop();
    }
}

void Component::StopOtherRoutines() {
    for (const auto& task : RoutineScheduler::TasksOf(*this)) {
        if (task.get() != RoutineScheduler::Current()) {
            task->Stop();
        }
    }
}

int Component::CountRoutines(std::string_view name) const {
    return static_cast<int>(std::ranges::count(RunningRoutineNames(), name));
}

std::vector<std::string> Component::RunningRoutineNames() const {
    std::vector<std::string> names;
    for (const auto& task : RoutineScheduler::TasksOf(*this)) {
        names.push_back(task->name);
    }
    return names;
}

}  // namespace marlune
