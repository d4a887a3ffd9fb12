// How fast frames really reach the window. Game time does not show this, since logic steps at a fixed rate.
#pragma once

#include <algorithm>
#include <chrono>

#include "engine/base/Time.h"

namespace marlune {

struct FramePace {
    // The wall-clock time between the last two drawn frames. Without a window it stays at one logic step.
    static inline float secondsPerDraw = Time::kFrameSeconds;
};

// Says how many logic steps are due whenever the loop wakes, so that logic keeps a fixed rate whatever the drawing
// does. After a long stall only a few steps are due: the game falls behind the wall clock and does not race.
class StepPacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;
    static constexpr int kMostStepsPerDraw = 8;

    explicit StepPacer(Clock::time_point start) : m_NextStep(start) {}

    int StepsDue(Clock::time_point now) {
        m_NextStep = std::max(m_NextStep, now - kStep * (kMostStepsPerDraw - 1));
        int steps = 0;
        for (; m_NextStep <= now; m_NextStep += kStep) {
            ++steps;
        }
        return steps;
    }
    // When to wake again, drawing once every so many steps.
    Clock::time_point WakeTime(int stepsPerDraw) const { return m_NextStep + kStep * (stepsPerDraw - 1); }

private:
    Clock::time_point m_NextStep;
};

}  // namespace marlune
