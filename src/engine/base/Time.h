// Game time. Logic steps at a fixed 60 Hz whatever the display does, so one seed replays one game.
#pragma once

#include <cstdint>

namespace marlune {

class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

    // Seconds since the start, and the length of this frame; both follow the time scale.
    static double Now();
    static float DeltaTime();
    // The same without the time scale.
    static double RealTime();
    static float UnscaledDeltaTime() { return kFrameSeconds; }
    static std::int64_t FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);

private:
    friend class Engine;
    static void Reset();
    static void Advance();
};

}  // namespace marlune
