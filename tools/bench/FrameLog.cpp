/*
 * Times frames by swapping a recording hook into the player's frame runner while a stretch is
 * played, and picks percentiles from the logged times.
 */
#include "bench/FrameLog.h"

#include "engine/device/Desktop.h"
#include "playtest/Player.h"

namespace marlune::bench {

void FrameLog::RunFrame(Engine& engine, Clock clock) {
    const double start = Now(clock);
    engine.Step();
    logic.push_back(Now(clock) - start);
    Desktop::Get().DrawFrame();
    whole.push_back(Now(clock) - start);
}

FrameLog RecordFrames(Player& player, Clock clock, const std::function<void()>& play) {
    const auto log = std::make_shared<FrameLog>();
    auto plainFrame = std::exchange(player.runFrame, [log, clock](Engine& engine) { log->RunFrame(engine, clock); });
    play();
    player.runFrame = std::move(plainFrame);
    return *log;
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Ranks count from 1: a share of 0.5 of 5 values gives ceil(2.5) = 3, so index 2. Share 0
    // still takes the first.
    const double rank = std::max(std::ceil(share * static_cast<double>(values.size())), 1.0);
    return values.at(static_cast<std::size_t>(rank) - 1);
}

}  // namespace marlune::bench
