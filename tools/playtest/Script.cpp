/*
 * Runs a script line by line: the first word picks the step and the others become its arguments.
 * An "include" leads back into RunScriptFile, and each level puts its own file, line number and
 * text before the error, so a nested failure shows the whole chain.
 */
#include "playtest/Script.h"

#include <fmt/format.h>
#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/base/Strings.h"
#include "engine/resource/Files.h"
#include "playtest/Player.h"
#include "playtest/Steps.h"

namespace marlune {
namespace {

std::vector<std::string> WordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // A "#" starts a comment only where a word would begin: "tap A # x" gives two words, but "tap
    // A#1" keeps "A#1". A blank or comment line gives no words.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

void RunLine(Player& player, const std::string& line, const std::filesystem::path& source) {
    const std::vector<std::string> words = WordsOf(line);
    if (words.empty()) {
        return;
    }
    const StepArguments arguments({words.begin() + 1, words.end()});
    if (words.front() == "include") {
        RunScriptFile(player, source.parent_path() / arguments.Word(0));
        return;
    }
    const auto step = std::ranges::find(AllSteps(), words.front(), &ScriptStep::name);
    if (step == AllSteps().end()) {
        throw PlayError("there is no such step");
    }
    step->run(player, arguments);
    // Some steps run no frame, so the log is checked once more here to pin an error on the line
    // that caused it.
    player.CheckLog();
}

}  // namespace

void RunScript(Player& player, const std::string& text, const std::filesystem::path& source) {
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++number;
        try {
            RunLine(player, line, source);
        } catch (const std::exception& error) {
            // Every standard exception is rethrown as a PlayError with its place, whatever its
            // type was.
            throw PlayError(fmt::format("{}:{}: {}\n  {}", source.string(), number, Trim(line), error.what()));
        }
    }
}

void RunScriptFile(Player& player, const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
        throw PlayError("cannot read " + file.string());
    }
    RunScript(player, *text, file);
}

}  // namespace marlune
