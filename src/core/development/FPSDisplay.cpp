/*
 * Asks the engine for a frame rate once, then smooths the draw time every frame and prints it as
 * text.
 */
#include "core/development/FPSDisplay.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/FramePace.h"
#include "engine/device/Display.h"
#include "engine/ui/DebugGui.h"

namespace marlune {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kSmoothing = 0.1f;
constexpr int kHeightPercent = 2;

}  // namespace

void FPSDisplay::OnCreated() {
    Engine::SetTargetFrameRate(kTargetFrameRate);
}

void FPSDisplay::OnFrame() {
    // Moves a tenth of the way to the newest value: 0.020 s followed by a 0.030 s draw gives 0.021
    // s.
    deltaTime += (FramePace::secondsPerDraw - deltaTime) * kSmoothing;
}

void FPSDisplay::OnDebugGui() {
    // Integer division rounds down: a height of 1080 gives 21.
    const auto height = static_cast<float>(Display::Height() * kHeightPercent / 100);
    DebugGui::Label(DebugGui::FromTop(0, 0, Display::Size().x, height),
                    fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime), height);
}

}  // namespace marlune
