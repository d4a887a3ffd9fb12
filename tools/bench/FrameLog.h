// Draws and times every frame of a stretch of play.
#pragma once

#include <functional>
#include <vector>

#include "bench/Gauges.h"

namespace marlune {
class Engine;
class Player;
}  // namespace marlune

namespace marlune::bench {

// In milliseconds, one entry a frame.
struct FrameLog {
    // Steps and draws one frame.
    void RunFrame(Engine& engine, Clock clock);

    std::vector<double> logic;
    // The logic and the drawing together.
    std::vector<double> whole;
};

// The frames that the player runs during `play`.
FrameLog RecordFrames(Player& player, Clock clock, const std::function<void()>& play);

// The least value that this share of the values, from 0 to 1, does not exceed. Throws when there are none.
double Percentile(std::vector<double> values, double share);

}  // namespace marlune::bench
