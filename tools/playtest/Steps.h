// The steps that a script can take. Each topic lists its own in one file, and AllSteps gathers them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marlune {

class Player;

// The words of a step after its name. The getters throw a PlayError for a word that is missing or of the wrong kind.
class StepArguments {
public:
    explicit StepArguments(std::vector<std::string> words) : m_Words(std::move(words)) {}

    int Count() const { return static_cast<int>(m_Words.size()); }
    const std::string& Word(int index) const;
    double Number(int index) const;
    int Integer(int index) const;
    // The words from that one on, joined by spaces.
    std::string Rest(int index) const;

private:
    std::vector<std::string> m_Words;
};

struct ScriptStep {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    void (*run)(Player& player, const StepArguments& arguments);
};

std::vector<ScriptStep> ScreenSteps();
std::vector<ScriptStep> TankSteps();
std::vector<ScriptStep> CoreSteps();
std::vector<ScriptStep> BoardSteps();
std::vector<ScriptStep> ServerSteps();
std::vector<ScriptStep> LevelSteps();
std::vector<ScriptStep> GuideSteps();

const std::vector<ScriptStep>& AllSteps();

}  // namespace marlune
