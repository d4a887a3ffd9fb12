/*
 * Keeps one clock that Advance moves a frame at a time, counting real and scaled frames side by
 * side, so a change of scale touches only the frames that follow it.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace marlune {
namespace {

struct ClockState {
    std::int64_t frames = 0;
    // Counted in frames, so that whole seconds stay exact.
    double scaledFrames = 0;
    float scale = 1;
};

ClockState state;

}  // namespace

double Time::Now() {
    return state.scaledFrames / kFramesPerSecond;
}

float Time::DeltaTime() {
    return kFrameSeconds * state.scale;
}

double Time::RealTime() {
    return static_cast<double>(state.frames) / kFramesPerSecond;
}

std::int64_t Time::FrameCount() {
    return state.frames;
}

float Time::TimeScale() {
    return state.scale;
}

void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so Now never runs backwards.
    state.scale = std::max(scale, 0.0f);
}

void Time::Reset() {
    state = {};
}

void Time::Advance() {
    ++state.frames;
    state.scaledFrames += state.scale;
}

}  // namespace marlune
