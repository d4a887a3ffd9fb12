// The console log, which any thread may write to, and the guard that keeps a failing callback from ending the game.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace marlune {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Console {
public:
    using Capture = std::function<void(LogType type, const std::string& text)>;

    static void Write(LogType type, const std::string& text);
    static void Log(const std::string& text) { Write(LogType::Log, text); }
    static void Warning(const std::string& text) { Write(LogType::Warning, text); }
    static void Error(const std::string& text) { Write(LogType::Error, text); }

    // A capture hears every line, on the thread that wrote it. Lines that a capture writes are not captured again.
    static int AddCapture(Capture capture);
    static void RemoveCapture(int id);

    // Plain lines and warnings are printed only when verbose; errors always are, unless the console is silent.
    enum class Echo { Silent, Errors, Verbose };
    static void SetEcho(Echo echo);
};

// Logs the exception being handled. Call it only from a catch block.
void LogCurrentException(std::string_view where);

// Runs the action; an exception is logged and ends only the action.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        LogCurrentException(where);
    }
}

}  // namespace marlune
