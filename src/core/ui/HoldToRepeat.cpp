#include "core/ui/HoldToRepeat.h"

#include "engine/base/Time.h"

namespace marlune {
namespace {

// Counted in game time, as the frames pass.
constexpr float kDelaySeconds = 1;
// Both counted in real time.
constexpr double kSecondsBetweenSteps = 0.1;
constexpr double kFastAfterSeconds = 5;
// Real time moves in whole frames, whose sum may fall a hair short of a round number.
constexpr double kTolerance = 1e-6;

bool HasPassed(double since, double seconds) {
    return Time::RealTime() - since + kTolerance >= seconds;
}

}  // namespace

void HoldToRepeat::OnPointerDown(const PointerEvent&) {
    m_Holding.Stop();
    m_Holding = StartRoutine(Repeat());
}

Routine HoldToRepeat::Repeat() {
    const double startTime = Time::RealTime();
    double time = startTime;
    float longTime = kDelaySeconds;
    while (true) {
        longTime -= Time::DeltaTime();
        if (longTime <= kTolerance) {
            if (HasPassed(time, kSecondsBetweenSteps)) {
                time = Time::RealTime();
                onStep.Raise();
            }
            if (HasPassed(startTime, kFastAfterSeconds)) {
                onStep.Raise();
            }
        }
        co_await NextFrame();
    }
}

}  // namespace marlune
