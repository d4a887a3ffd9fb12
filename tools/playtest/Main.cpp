#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/Log.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/Steps.h"

namespace marlune {
namespace {

std::string StepList() {
    std::string list = "Steps, one a line. PATH is the tail of an active object's path.\n";
    for (const ScriptStep& step : AllSteps()) {
        list += fmt::format("  {:<28}{}\n", fmt::format("{} {}", step.name, step.arguments), step.help);
    }
    return list + fmt::format("  {:<28}{}", "include FILE", "run another script, found beside this one");
}

bool Play(const std::filesystem::path& script, const PlayOptions& options) {
    Player player(options);
    try {
        RunScriptFile(player, script);
        player.Quit();
        std::cout << script.string() << ": passed\n";
        return true;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n  with seed " << options.seed << '\n';
    }
    if (player.HasStarted()) {
        const std::string name = script.stem().string() + "-failure";
        Guarded("the screenshot", [&] { player.Shot(name); });
        std::cerr << "  see " << (options.outFolder / name).string() << ".png\n";
    }
    return false;
}

}  // namespace
}  // namespace marlune

int main(int argc, char** argv) {
    using namespace marlune;

    PlayOptions options;
    std::vector<std::filesystem::path> scripts;
    bool verbose = false;

    CLI::App commandLine("Plays scripts against the real game and its local servers, with no display.");
    commandLine.add_option("scripts", scripts, "Each is played in a fresh data folder")->required();
    commandLine.add_option("--seed", options.seed, "One seed gives one game")->capture_default_str();
    commandLine.add_option("--out", options.outFolder, "Where screenshots go")->capture_default_str();
    commandLine.add_flag("--verbose", verbose, "Print the whole log, not only errors");
    commandLine.footer(StepList());
    CLI11_PARSE(commandLine, argc, argv);

    Console::SetEcho(verbose ? Console::Echo::Verbose : Console::Echo::Errors);
    bool passed = true;
    for (const std::filesystem::path& script : scripts) {
        passed = Play(script, options) && passed;
    }
    return passed ? 0 : 1;
}
