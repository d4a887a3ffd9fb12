// The trials of marlune-soak. Each plays one round of the whole game, and throws when something does not hold.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "playtest/Player.h"

namespace marlune::soak {

struct Round {
    PlayOptions play;
    // How much the round does, in the trial's unit.
    int size = 0;
    // Errors that contain one of these do not fail it.
    std::vector<std::string> knownErrors;
};

// Each answers a line on what the round saw.
std::string PlayBotGames(const Round& round);
std::string RunMonkey(const Round& round);
std::string MutateReplies(const Round& round);
std::string MutateFiles(const Round& round);
std::string KillAndRestart(const Round& round);

}  // namespace marlune::soak
