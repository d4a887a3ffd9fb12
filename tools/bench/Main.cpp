/*
 * Runs the benchmark from the command line and prints its results to stdout as name and value
 * pairs, with the optional details on stderr. The options are parsed first, then one measuring
 * pass takes the tour, the bare frames and, unless skipped, the marathon. That order matters,
 * because the start time counts from the launch of the process and the peak memory covers whatever
 * ran before it is read. An exception in the measuring ends the run with exit code 1.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "bench/Marathon.h"
#include "bench/Tour.h"
#include "engine/base/Log.h"

namespace marlune::bench {
namespace {

struct BenchOptions {
    bool usesProcessorTime = false;
    bool showsDetails = false;
    bool skipsMarathon = false;
    std::filesystem::path shotFolder;
};

// std::endl flushes each line, so results already printed survive a later failure.
void Print(const std::string& name, double value) {
    std::cout << fmt::format("{} {:.2f}", name, value) << std::endl;
}

void PrintTour(const Tour& tour) {
    for (const auto& [name, frames] : tour.scenes) {
        Print(name + "_frame_p50_ms", Percentile(frames.whole, 0.5));
        Print(name + "_frame_p99_ms", Percentile(frames.whole, 0.99));
        Print(name + "_logic_p99_ms", Percentile(frames.logic, 0.99));
    }
    Print("start_ms", tour.startMilliseconds);
    double worst = 0;
    for (const Stretch& change : tour.switches) {
        // A share of 1 picks the slowest frame of a switch, and the worst of these is kept.
        worst = std::max(worst, Percentile(change.frames.whole, 1));
    }
    Print("switch_worst_frame_ms", worst);
}

void PrintDetails(const std::string& kind, const std::vector<Stretch>& stretches) {
    for (const auto& [name, frames] : stretches) {
        std::cerr << fmt::format("{:<7}{:<14}{:>4} frames, median {:5.1f} ms, worst {:6.1f}, worst logic {:6.1f}\n",
                                 kind, name, frames.whole.size(), Percentile(frames.whole, 0.5),
                                 Percentile(frames.whole, 1), Percentile(frames.logic, 1));
    }
}

void Measure(const BenchOptions& options) {
    const Clock clock = options.usesProcessorTime ? Clock::Processor : Clock::Wall;
    const Tour tour = TakeTour(clock, options.shotFolder);
    if (options.showsDetails) {
        PrintDetails("scene", tour.scenes);
        PrintDetails("switch", tour.switches);
        PrintDetails("popup", tour.popups);
    }
    // Drawn after the tour, since it would otherwise add to the tour's start time.
    Print("bare_frame_ms", Percentile(DrawBareFrames(clock).whole, 0.5));
    PrintTour(tour);
    const std::optional<Marathon> marathon = options.skipsMarathon ? std::nullopt : std::optional(RunMarathon(clock));
    // Read after the marathon, so that its memory counts; with --frames-only the figure covers
    // less play.
    Print("peak_rss_mb", PeakResidentMegabytes());
    if (marathon) {
        Print("rss_growth_mb", marathon->growthMegabytes);
        Print("headless_speedup", marathon->speedup);
    }
}

}  // namespace
}  // namespace marlune::bench

int main(int argc, char** argv) {
    using namespace marlune;

    bench::BenchOptions options;
    CLI::App commandLine(
        "Measures the game with software rendering at 720x1280, and prints one \"name value\" a line.");
    commandLine.add_flag("--cpu-time", options.usesProcessorTime,
                         "Count the processor time of all threads and not the wall clock; steadier on a busy machine");
    commandLine.add_flag("--details", options.showsDetails, "Also describe each scene, switch and popup, on stderr");
    commandLine.add_flag("--frames-only", options.skipsMarathon, "Leave out the 25 levels of bot play");
    commandLine.add_option("--shots", options.shotFolder, "Save a screenshot of each measured scene here");
    CLI11_PARSE(commandLine, argc, argv);

    // Mesa reads this when its driver loads, so it must be set before the measuring starts to
    // draw.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    Console::SetEcho(Console::Echo::Errors);
    try {
        bench::Measure(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "The benchmark failed: " << error.what() << '\n';
        return 1;
    }
}
