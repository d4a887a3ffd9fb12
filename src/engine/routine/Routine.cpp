/*
 * Records on the shared RoutineTask what a chain of routines waits for and where it goes on; the
 * scheduler reads this later. Awaiting another Routine passes control straight to it, and its end
 * passes control straight back, with no frame between.
 */
#include "engine/routine/Routine.h"

#include "engine/base/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace marlune {
namespace {

// The frame stamp keeps even a wait of zero seconds from ending in the frame that began it.
RoutineTask& BeginWait(Routine::Handle waiter, RoutineTask::Wait wait) {
    RoutineTask& task = *waiter.promise().task;
    task.resumePoint = waiter;
    task.wait = wait;
    task.dueTime = Time::Now();
    task.waitingSinceFrame = Time::FrameCount();
    return task;
}

}  // namespace

Routine::~Routine() {
    if (m_Handle) {
        m_Handle.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    // The whole chain shares one task, so a wait in the innermost routine parks them all.
    m_Handle.promise().task = caller.promise().task;
    m_Handle.promise().caller = caller;
    return m_Handle;
}

void Routine::await_resume() const {
    // Runs in the caller, so a failure climbs the chain one routine at a time.
    if (m_Handle.promise().failure) {
        std::rethrow_exception(m_Handle.promise().failure);
    }
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    const std::coroutine_handle<> caller = finished.promise().caller;
    // The outermost routine has no caller: control returns to the scheduler's resume().
    return caller ? caller : std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineTask> task = m_Task.lock();
    return task && !task->over;
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<RoutineTask> task = m_Task.lock()) {
        task->Stop();
    }
}

void RoutineHandle::await_suspend(Routine::Handle waiter) const {
    // The copied handle is weak and does not keep the other task alive.
    BeginWait(waiter, RoutineTask::Wait::Condition).condition = [other = *this] { return !other.IsRunning(); };
}

void WaitSeconds::await_suspend(Routine::Handle waiter) const {
    BeginWait(waiter, RoutineTask::Wait::Time).dueTime += m_Seconds > 0 ? m_Seconds : 0;
}

void WaitUntilTime::await_suspend(Routine::Handle waiter) const {
    BeginWait(waiter, RoutineTask::Wait::Time).dueTime = m_Time;
}

void EndOfFrame::await_suspend(Routine::Handle waiter) const {
    BeginWait(waiter, RoutineTask::Wait::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle waiter) {
    BeginWait(waiter, RoutineTask::Wait::Condition).condition = std::move(m_Condition);
}

}  // namespace marlune
