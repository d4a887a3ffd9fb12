/*
 * Limits the time a frame spends on making things for the first time. BeginFrame derives an
 * allowance from the time since the previous frame, the queries in between note whether anything
 * was left out, and EndFrame turns that note into the record that IsBehindSince reads.
 */
#include "engine/render/Preparation.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "engine/base/BackgroundJob.h"
#include "engine/base/Time.h"

namespace marlune {
namespace {

using Clock = std::chrono::steady_clock;

// The allowance is a share of the time between frames, so that a slow machine does not also need many more of them.
constexpr int kFrameTimePerAllowance = 3;
constexpr Clock::duration kLeastAllowance = std::chrono::milliseconds(6);
constexpr Clock::duration kGreatestAllowance = std::chrono::milliseconds(30);
// When nothing has been drawn for this many steps, nobody is watching.
constexpr std::int64_t kLongestDrawGap = 16;

// Outside BeginFrame and EndFrame the kind is Complete, so nothing is refused there.
FrameKind frameKind = FrameKind::Complete;
Clock::time_point frameStart;
Clock::duration allowance{};
Clock::duration spent{};
bool hasLeftOut = false;
std::optional<std::int64_t> lastPromptStep;
std::int64_t lastWholeStep = -1;

}  // namespace

bool Preparation::Attempt(const std::function<void()>& work) {
    // The check comes before the work, so one long piece may still overrun the allowance.
    if (frameKind == FrameKind::Prompt && spent >= allowance) {
        hasLeftOut = true;
        return false;
    }
    const Clock::time_point start = Clock::now();
    const Clock::duration spentBefore = spent;
    work();
    // Work may call Attempt itself. Counting from spentBefore replaces what the inner calls added:
    // 5 ms of work with 2 ms nested in it counts as 5, not 7.
    spent = spentBefore + (Clock::now() - start);
    return true;
}

bool Preparation::CanUse(const BackgroundJob& job) {
    const bool canUse = frameKind == FrameKind::Complete || job.IsDone();
    hasLeftOut |= !canUse;
    return canUse;
}

bool Preparation::IsBehindSince(std::int64_t step) {
    return lastPromptStep && Time::FrameCount() - *lastPromptStep <= kLongestDrawGap && lastWholeStep < step;
}

bool Preparation::IsFrameShort() {
    return hasLeftOut;
}

bool Preparation::HasSpareTime() {
    const bool hasSpare = frameKind == FrameKind::Complete || spent < allowance / 2;
    hasLeftOut |= !hasSpare;
    return hasSpare;
}

void Preparation::BeginFrame(FrameKind kind) {
    const Clock::time_point now = Clock::now();
    const Clock::duration frameTime = now - std::exchange(frameStart, now);
    // A gap of 60 ms allows 20; one of 15 would allow 5 and is raised to 6; one of 300 is held to
    // 30.
    allowance = std::clamp(frameTime / kFrameTimePerAllowance, kLeastAllowance, kGreatestAllowance);
    frameKind = kind;
    spent = {};
    hasLeftOut = false;
}

void Preparation::EndFrame() {
    if (frameKind == FrameKind::Prompt) {
        lastPromptStep = Time::FrameCount();
        // Complete frames leave both records alone, and a short one moves only lastPromptStep.
        lastWholeStep = hasLeftOut ? lastWholeStep : *lastPromptStep;
    }
    frameKind = FrameKind::Complete;
}

void Preparation::OnWindowClosed() {
    lastPromptStep.reset();
    lastWholeStep = -1;
}

}  // namespace marlune
