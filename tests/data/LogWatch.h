// Collects every line that is logged while it lives.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace marlune {

// The capture holds this object's address, so the destructor has to remove it before the lines are
// gone.
class LogWatch {
public:
    LogWatch() : m_Capture(Console::AddCapture([this](LogType, const std::string& text) { lines.push_back(text); })) {}
    ~LogWatch() { Console::RemoveCapture(m_Capture); }

    // Counts lines, not occurrences: a line that holds the part twice counts once, and an empty
    // part matches every line.
    int Count(std::string_view part) const {
        const auto mentions = [part](const std::string& line) { return line.find(part) != std::string::npos; };
        return static_cast<int>(std::ranges::count_if(lines, mentions));
    }

    std::vector<std::string> lines;

private:
    int m_Capture;
};

}  // namespace marlune
