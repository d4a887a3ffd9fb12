// Plays through the heaviest scenes as a player would, drawing every frame.
#pragma once

#include <filesystem>
#include <string>

#include "bench/FrameLog.h"

namespace marlune::bench {

struct Stretch {
    std::string name;
    FrameLog frames;
};

struct Tour {
    // From the start of the process to the finished login screen, so the tour must be the first thing it does.
    double startMilliseconds = 0;
    std::vector<Stretch> scenes;
    std::vector<Stretch> switches;
    // Each as it opens for the first time.
    std::vector<Stretch> popups;
};

// Leaves a screenshot of each scene in the folder, if one is given.
Tour TakeTour(Clock clock, const std::filesystem::path& shotFolder);

// What any frame costs on this machine: a full-screen picture and 81 sprites, with no game behind them.
FrameLog DrawBareFrames(Clock clock);

}  // namespace marlune::bench
