#include "bench/Marathon.h"

#include "engine/base/Time.h"
#include "engine/device/Desktop.h"
#include "playtest/LevelTrial.h"

namespace marlune::bench {
namespace {

constexpr int kWarmUpLevels = 5;
constexpr int kLevels = 25;
// A frame is drawn now and then, off the clock, so that the memory of textures and meshes counts too.
constexpr int kFramesPerDraw = 15 * Time::kFramesPerSecond;

}  // namespace

Marathon RunMarathon(Clock clock) {
    LevelTrial trial({});
    long frames = 0;
    double drawingMilliseconds = 0;
    trial.GetPlayer().runFrame = [&](Engine& engine) {
        engine.Step();
        if (++frames % kFramesPerDraw == 0) {
            const double start = Now(clock);
            Desktop::Get().DrawFrame(FrameKind::Complete);
            drawingMilliseconds += Now(clock) - start;
        }
    };

    const double start = Now(clock);
    double warmMegabytes = 0;
    for (int level = 1; level <= kLevels; ++level) {
        trial.Play(level);
        if (level == kWarmUpLevels) {
            warmMegabytes = ResidentMegabytes();
        }
    }
    const double seconds = (Now(clock) - start - drawingMilliseconds) / 1e3;
    return {ResidentMegabytes() - warmMegabytes, static_cast<double>(frames) / Time::kFramesPerSecond / seconds};
}

}  // namespace marlune::bench
