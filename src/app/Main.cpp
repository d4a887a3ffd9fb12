/*
 * Lays the command line over the defaults, builds one game from the result and runs its engine
 * until that returns. An exception turns into a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"

int main(int argc, char** argv) {
    using namespace marlune;

    GameOptions options;
    options.engine = {.title = "Marlune", .dataFolder = Device::DefaultPersistentFolder("marlune"), .windowed = true};
    bool verbose = false;

    CLI::App commandLine("Marlune, a match-3 puzzle game with an aquarium around it.");
    commandLine.add_option("--data-dir", options.engine.dataFolder, "Where the player's data is kept")
        ->capture_default_str();
    commandLine.add_option("--connect", options.connectUrl, "Play on this server and not on the local one")
        ->type_name("URL");
    commandLine.add_option("--scene", options.scene, "Open this scene of assets/Scenes first")->type_name("NAME");
    commandLine.add_flag("--verbose", verbose, "Print the whole log, not only errors");
    // This macro returns from main on a help request or a bad argument, so neither the game nor
    // the engine exists yet at that point.
    CLI11_PARSE(commandLine, argc, argv);

    Console::SetEcho(verbose ? Console::Echo::Verbose : Console::Echo::Errors);
    try {
        // Declared inside the try block, so an exception from Run destroys the game before the
        // alert is shown.
        Game game(options);
        game.GetEngine().Run();
        return 0;
    } catch (const std::exception& error) {
        // Started from a desktop menu, the player has no terminal to read.
        const std::string message = std::string("Marlune cannot start: ") + error.what();
        std::cerr << message << '\n';
        Device::ShowAlert(options.engine.title, message);
        return 1;
    }
}
