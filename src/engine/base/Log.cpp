/*
 * Prints log lines to stderr and passes them to the registered captures. Settings, captures and
 * output share one recursive lock, so lines from different threads do not mix, and a capture may
 * itself log or change the captures.
 */
#include "engine/base/Log.h"

#include <fmt/format.h>
#include <map>
#include <mutex>

namespace marlune {
namespace {

struct ConsoleState {
    std::recursive_mutex lock;
    std::map<int, Console::Capture> captures;
    int nextId = 1;
    bool capturing = false;
    Console::Echo echo = Console::Echo::Errors;
};

ConsoleState& State() {
    // Never destroyed: other threads and static destructors may log as the process ends.
    static ConsoleState& state = *new ConsoleState;
    return state;
}

bool IsEchoed(LogType type, Console::Echo echo) {
    const bool isError = type != LogType::Log && type != LogType::Warning;
    return echo == Console::Echo::Verbose || (echo == Console::Echo::Errors && isError);
}

}  // namespace

void Console::Write(LogType type, const std::string& text) {
    // Indexed by the number of the LogType, so the order must match that enum.
    static constexpr const char* kTags[] = {"error", "assert", "warning", "log", "exception"};
    ConsoleState& state = State();
    const std::lock_guard guard(state.lock);
    if (IsEchoed(type, state.echo)) {
        std::fputs(fmt::format("[{}] {}\n", kTags[static_cast<int>(type)], text).c_str(), stderr);
    }
    // Stops a line written by a capture, or by Guarded when a capture throws, from starting
    // another round without end.
    if (state.capturing) {
        return;
    }
    state.capturing = true;
    // Loops over a copy, since a capture may add or remove captures; one removed meanwhile still
    // hears this line.
    for (const auto& [id, capture] : std::map(state.captures)) {
        Guarded("a log capture", [&] { capture(type, text); });
    }
    state.capturing = false;
}

int Console::AddCapture(Capture capture) {
    const std::lock_guard guard(State().lock);
    State().captures[State().nextId] = std::move(capture);
    return State().nextId++;
}

void Console::RemoveCapture(int id) {
    const std::lock_guard guard(State().lock);
    State().captures.erase(id);
}

void Console::SetEcho(Echo echo) {
    const std::lock_guard guard(State().lock);
    State().echo = echo;
}

void LogCurrentException(std::string_view where) {
    try {
        // Rethrows the exception in hand so that the handlers below can tell its type.
        throw;
    } catch (const std::exception& error) {
        Console::Write(LogType::Exception, fmt::format("{} (in {})", error.what(), where));
    } catch (...) {
        Console::Write(LogType::Exception, fmt::format("unknown exception (in {})", where));
    }
}

}  // namespace marlune
