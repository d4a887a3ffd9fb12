// A script for a Player: one step a line, "#" for comments, and double quotes around a word that holds spaces.
// "include FILE" runs another script, found beside this one.
#pragma once

#include <filesystem>
#include <string>

namespace marlune {

class Player;

// Both throw a PlayError that names the line that failed.
void RunScript(Player& player, const std::string& text, const std::filesystem::path& source = "script");
void RunScriptFile(Player& player, const std::filesystem::path& file);

}  // namespace marlune
