/*
 * Reads the words of a step and joins the steps of all topics into one table. The typed getters go
 * through Word, so a missing word is reported the same way by each of them.
 */
#include "playtest/Steps.h"

#include "engine/base/Strings.h"
#include "playtest/Player.h"

namespace marlune {
namespace {

constexpr std::vector<ScriptStep> (*kTopics[])() = {
    ScreenSteps, TankSteps, CoreSteps, BoardSteps, ServerSteps, LevelSteps, GuideSteps,
};

}  // namespace

// The index must not be negative, as only the upper end is checked. The reference is good for as
// long as these arguments exist.
const std::string& StepArguments::Word(int index) const {
    if (index >= Count()) {
        throw PlayError("the step needs more words");
    }
    return m_Words[index];
}

double StepArguments::Number(int index) const {
    if (const std::optional<double> number = ParseDouble(Word(index))) {
        return *number;
    }
    throw PlayError(Word(index) + " is not a number");
}

int StepArguments::Integer(int index) const {
    if (const std::optional<int> number = ParseInt(Word(index))) {
        return *number;
    }
    throw PlayError(Word(index) + " is not a whole number");
}

// Needs at least the word at the index. For the words a, b and c, Rest(1) is "b c".
std::string StepArguments::Rest(int index) const {
    std::string text = Word(index);
    for (int i = index + 1; i < Count(); ++i) {
        text += " " + m_Words[i];
    }
    return text;
}

// Built at the first call and kept, so every call returns the same vector and RunLine can compare
// iterators from separate calls. Steps follow the order of kTopics, and RunLine takes the first
// match, so names must be unique across topics.
const std::vector<ScriptStep>& AllSteps() {
    static const std::vector<ScriptStep> steps = [] {
        std::vector<ScriptStep> all;
        for (const auto topic : kTopics) {
            std::ranges::copy(topic(), back_inserter(all));
        }
        return all;
    }();
    return steps;
}

}  // namespace marlune
