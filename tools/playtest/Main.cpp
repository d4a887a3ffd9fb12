/*
 * The command line of the playtests: it either runs script files, each with a Player of its own,
 * or lets the bot try a range of levels. Parsing fills the options and the plan, and the two modes
 * exclude each other. Failures are printed and turned into the exit code, 0 when everything passed
 * and 1 when a script or a level failed, so a build can act on it.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Desktop.h"
#include "playtest/LevelTrial.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/Steps.h"

namespace marlune {
namespace {

// Built from the same table that names the steps, so a new step shows up in the help by itself.
// The include line is added by hand.
std::string StepList() {
    std::string list = "Steps, one a line. PATH is the tail of an active object's path.\n";
    for (const ScriptStep& step : AllSteps()) {
        list += fmt::format("  {:<28}{}\n", fmt::format("{} {}", step.name, step.arguments), step.help);
    }
    return list + fmt::format("  {:<28}{}", "include FILE", "run another script, found beside this one");
}

bool Play(const std::filesystem::path& script, const PlayOptions& options, bool drawsFrames) {
    Player player(options);
    if (drawsFrames) {
        // Replaces the player's way of running a frame: the engine steps first, so what is drawn
        // is the state after the step.
        player.runFrame = [](Engine& engine) {
            engine.Step();
            Desktop::Get().DrawFrame();
        };
    }
    try {
        RunScriptFile(player, script);
        // Inside the try block, so that an error raised while quitting also fails the script.
        player.Quit();
        std::cout << script.string() << ": passed\n";
        return true;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    player.ReportFailure(script.stem().string());
    return false;
}

// Unreadable input becomes 0, which the range check rejects. "7" splits into one part that is both
// first and last, "1-60" gives 1 and 60, and "1-2-3", "x" and "9-3" all throw.
void ReadLevelRange(const std::string& range, TrialPlan& plan) {
    const std::vector<std::string> ends = Split(range, '-');
    const bool isShaped = ends.size() == 1 || ends.size() == 2;
    plan.firstLevel = isShaped ? ParseInt(ends.front()).value_or(0) : 0;
    plan.lastLevel = isShaped ? ParseInt(ends.back()).value_or(0) : 0;
    if (plan.firstLevel < 1 || plan.lastLevel < plan.firstLevel) {
        throw CLI::ValidationError("--levels", range + " is neither a level, like 7, nor a range, like 1-60");
    }
}

}  // namespace
}  // namespace marlune

int main(int argc, char** argv) {
    using namespace marlune;

    PlayOptions options;
    std::vector<std::filesystem::path> scripts;
    TrialPlan plan;
    bool verbose = false;
    bool drawsFrames = false;

    CLI::App commandLine("Plays scripts against the real game and its local servers, with no display.");
    CLI::Option* scriptFiles = commandLine.add_option("scripts", scripts, "Each is played in a fresh data folder");
    // The callback runs during parsing, so its ValidationError is reported like any other bad
    // argument.
    CLI::Option* levels = commandLine.add_option_function<std::string>(
        "--levels", [&](const std::string& range) { ReadLevelRange(range, plan); },
        "Let the bot play these levels, such as 1-60, and print how often it wins");
    levels->excludes(scriptFiles);
    commandLine.add_option("--games", plan.games, "Games of each level")
        ->check(CLI::PositiveNumber)
        ->needs(levels)
        ->capture_default_str();
    commandLine.add_flag("--scores", plan.showsScores, "Also print what the won games scored and spent")->needs(levels);
    commandLine.add_option("--seed", options.seed, "One seed gives one game")->capture_default_str();
    commandLine.add_option("--out", options.outFolder, "Where screenshots go")->capture_default_str();
    commandLine.add_flag("--verbose", verbose, "Print the whole log, not only errors");
    commandLine.add_flag("--draw", drawsFrames, "Draw every frame, as the game does, and not only for screenshots")
        ->excludes(levels);
    commandLine.footer(StepList());
    // Returns from main on a bad argument, and also after printing the help.
    CLI11_PARSE(commandLine, argc, argv);

    Console::SetEcho(verbose ? Console::Echo::Verbose : Console::Echo::Errors);
    if (*levels) {
        return RunTrials(plan, options) ? 0 : 1;
    }
    if (scripts.empty()) {
        // Neither mode was chosen. The parser prints the error and supplies the exit code.
        return commandLine.exit(CLI::RequiredError("A script or --levels"));
    }
    bool passed = true;
    for (const std::filesystem::path& script : scripts) {
        // Play comes first in the expression, so a failed script does not keep the later ones from
        // running.
        passed = Play(script, options, drawsFrames) && passed;
    }
    return passed ? 0 : 1;
}
