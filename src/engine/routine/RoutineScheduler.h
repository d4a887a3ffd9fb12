// The engine's side of routines: keeps the started ones and resumes each when its wait is over.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"

namespace marlune {

class Component;

struct RoutineTask {
    enum class Wait { Time, Condition, EndOfFrame };

    std::optional<Routine> routine;
    // The innermost of the routines that await one another.
    std::coroutine_handle<> resumePoint;
    std::string name;
    Ref<Component> owner;
    bool executing = false;
    bool over = false;

    Wait wait = Wait::Time;
    double dueTime = 0;
    std::int64_t waitingSinceFrame = 0;
    std::function<bool()> condition;

    void Stop();
};

class RoutineScheduler {
public:
    // Covers the rounding of a float's seconds, and is well under the gap between a frame and 1/59.9 s.
    static constexpr double kTolerance = 1e-5;

    static RoutineHandle Start(Component& owner, Routine routine, std::string name);
    // Those that are not over, in start order.
    static std::vector<std::shared_ptr<RoutineTask>> TasksOf(const Component& owner);
    static const RoutineTask* Current();

    static void ResumeDue();
    static void ResumeEndOfFrame();
    static void Reset();

private:
    static void Resume(RoutineTask& task);
};

}  // namespace marlune
