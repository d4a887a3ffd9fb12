// Routines: functions that wait for game time and then go on.
//
//     Routine Toast::FadeAway(float seconds) {
//         co_await WaitSeconds(seconds);
//         Object().SetActive(false);
//     }
//     StartRoutine(FadeAway(2), "FadeAway");
//
// A routine is a member or free function, never a capturing lambda, and takes its arguments by value. It runs up to
// its first wait inside StartRoutine. It ends for good when its component is destroyed or its object is deactivated.
// One that is stopped while it runs goes on to its next wait and never resumes. An exception ends only that routine.
//
// `co_await OtherRoutine()` runs the other as part of this one; `co_await handle` waits for one started elsewhere.
// g++ 12 mishandles temporaries in a co_await expression that are braced aggregates or lambdas capturing a string or a
// shared_ptr: give those a name first. Capturing `this`, numbers and Refs is fine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace marlune {

struct RoutineTask;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    ~Routine();

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

// Names a started routine. An empty handle, like that of a finished routine, is not running.
class RoutineHandle {
public:
    bool IsRunning() const;
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineTask> m_Task;
};

// Ends in the first frame at which the time has passed, and never in this one. Equal times resume in start order.
class WaitSeconds : public std::suspend_always {
public:
    explicit WaitSeconds(double seconds) : m_Seconds(seconds) {}
    void await_suspend(Routine::Handle waiter) const;

private:
    double m_Seconds;
};

// Ends in the first frame at which the clock has reached that time, and never in this one. Something that ticks at a
// rate of its own waits for each tick from when the last one was due, so that rounding to frames does not add up.
class WaitUntilTime : public std::suspend_always {
public:
    explicit WaitUntilTime(double time) : m_Time(time) {}
    void await_suspend(Routine::Handle waiter) const;

private:
    double m_Time;
};

class NextFrame : public WaitSeconds {
public:
    NextFrame() : WaitSeconds(0) {}
};

// Ends after the late frame steps, of this frame if they have not run yet.
class EndOfFrame : public std::suspend_always {
public:
    EndOfFrame() {}
    void await_suspend(Routine::Handle waiter) const;
};

// Asks once a frame, and does not wait at all when the condition already holds.
class WaitUntil : public std::suspend_always {
public:
    explicit WaitUntil(std::function<bool()> condition) : m_Condition(std::move(condition)) {}
    bool await_ready() const { return m_Condition(); }
    void await_suspend(Routine::Handle waiter);

private:
    std::function<bool()> m_Condition;
};

}  // namespace marlune
