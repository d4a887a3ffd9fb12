#include "core/ui/HoldToRepeat.h"

#include "engine/base/Time.h"

namespace marlune {
namespace {

constexpr int kDelayFrames = Time::kFramesPerSecond;
constexpr int kFramesBetweenSteps = Time::kFramesPerSecond / 10;
constexpr int kFastAfterFrames = 5 * Time::kFramesPerSecond;

}  // namespace

void HoldToRepeat::OnPointerDown(const PointerEvent&) {
    m_Holding.Stop();
    m_Holding = StartRoutine(Repeat());
}

Routine HoldToRepeat::Repeat() {
    for (int frames = 0;; ++frames) {
        if (frames >= kDelayFrames && (frames - kDelayFrames) % kFramesBetweenSteps == 0) {
            onStep.Raise();
        }
        if (frames >= kFastAfterFrames) {
            onStep.Raise();
        }
        co_await NextFrame();
    }
}

}  // namespace marlune
