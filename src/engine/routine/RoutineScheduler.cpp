/*
 * Keeps the started tasks in one list and runs each from wait to wait through Resume. Start runs
 * the first stretch at once, ResumeDue handles time and condition waits, and ResumeEndOfFrame the
 * rest. Both passes work on a snapshot of shared pointers, so a routine may start or stop others
 * meanwhile.
 */
#include "engine/routine/RoutineScheduler.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/base/TypeName.h"
#include "engine/scene/SceneObject.h"

namespace marlune {
namespace {

using Task = std::shared_ptr<RoutineTask>;

// In start order.
std::vector<Task> tasks;
// Null while no routine runs. Resume saves and restores it, since a routine that starts another
// nests the calls.
RoutineTask* current = nullptr;

std::string Describe(const RoutineTask& task) {
    const Component* owner = task.owner.Get();
    return fmt::format("the routine \"{}\" of {}", task.name, owner ? TypeName(typeid(*owner)) : "a destroyed object");
}

bool IsDue(const RoutineTask& task) {
    return task.wait != RoutineTask::Wait::EndOfFrame && task.waitingSinceFrame < Time::FrameCount() &&
           task.dueTime <= Time::Now() + RoutineScheduler::kTolerance;
}

// Times that differ only by rounding count as equal.
long long DueStep(const Task& task) {
    constexpr double kStepsPerSecond = 6000;
    // Due times of 1.00000 and 1.00001 s both give step 6000, and the stable sort then keeps their
    // start order.
    return std::llround(task->dueTime * kStepsPerSecond);
}

bool ConditionHolds(RoutineTask& task) {
    if (task.wait != RoutineTask::Wait::Condition) {
        return true;
    }
    try {
        return task.condition();
    } catch (...) {
        // A condition that throws ends its own task only, and the pass goes on.
        LogCurrentException(Describe(task));
        task.Stop();
        return false;
    }
}

std::vector<Task> TasksWhere(bool (*matches)(const RoutineTask&)) {
    std::vector<Task> found;
    std::ranges::copy_if(tasks, back_inserter(found), [&](const Task& task) { return !task->over && matches(*task); });
    return found;
}

}  // namespace

void RoutineTask::Stop() {
    over = true;
    // A running coroutine must not be destroyed, so only the flag is set and Resume calls Stop
    // again once control is back. After the move the task holds a null handle, so a repeated Stop
    // destroys nothing.
    if (!executing) {
        // Moved out first: a local's destructor in the routine may stop this task again.
        const std::optional<Routine> ended = std::move(routine);
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string name) {
    if (!owner.IsAlive() || !owner.Object().IsActive()) {
        Console::Warning(fmt::format("The routine \"{}\" cannot start: {} is inactive", name, owner.Object().Path()));
        return {};
    }
    const auto task = std::make_shared<RoutineTask>();
    routine.m_Handle.promise().task = task.get();
    // Taken before the move below, which empties routine.m_Handle. The coroutine itself stays
    // where it is.
    task->resumePoint = routine.m_Handle;
    task->routine.emplace(std::move(routine));
    task->name = std::move(name);
    task->owner = owner;

    // Listed before its first stretch runs, so that TasksOf already finds it if that code stops
    // its owner's routines.
    tasks.push_back(task);
    std::erase_if(owner.m_Routines, [](const auto& old) { return old.expired(); });
    owner.m_Routines.push_back(task);
    Resume(*task);

    RoutineHandle handle;
    handle.m_Task = task;
    return handle;
}

std::vector<Task> RoutineScheduler::TasksOf(const Component& owner) {
    std::vector<Task> found;
    for (const auto& listed : owner.m_Routines) {
        if (Task task = listed.lock(); task && !task->over) {
            found.push_back(std::move(task));
        }
    }
    return found;
}

const RoutineTask* RoutineScheduler::Current() {
    return current;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    if (task.over) {
        return;
    }
    RoutineTask* const outer = std::exchange(current, &task);
    task.executing = true;
    task.resumePoint.resume();
    task.executing = false;
    current = outer;

    // Asks the outermost routine, not resumePoint: the task is finished only when the whole chain
    // is.
    const bool finished = task.routine->m_Handle.done();
    if (finished && task.routine->m_Handle.promise().failure) {
        // Called only to rethrow the stored failure inside Guarded.
        Guarded(Describe(task), [&] { task.routine->await_resume(); });
    }
    if (finished || task.over) {
        task.Stop();
    }
}

void RoutineScheduler::ResumeDue() {
    std::erase_if(tasks, [](const Task& task) { return task->over; });
    std::vector<Task> due = TasksWhere(IsDue);
    std::ranges::stable_sort(due, {}, DueStep);
    // Conditions are asked last, so that they see what the timed routines did in this frame.
    std::ranges::stable_partition(due, [](const Task& task) { return task->wait == RoutineTask::Wait::Time; });
    for (const Task& task : due) {
        // Checked again, since a routine resumed earlier in this pass may have stopped this one.
        // If the condition does not hold, the task stays listed and is asked again next frame.
        if (!task->over && ConditionHolds(*task)) {
            Resume(*task);
        }
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    // One that waits for the end of the frame again during this pass is not in the snapshot, and
    // so resumes in the next pass.
    for (const Task& task : TasksWhere([](const RoutineTask& t) { return t.wait == RoutineTask::Wait::EndOfFrame; })) {
        Resume(*task);
    }
}

void RoutineScheduler::Reset() {
    tasks.clear();
}

}  // namespace marlune
