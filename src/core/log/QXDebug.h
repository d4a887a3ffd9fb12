// The game's log. Write to it from any thread with QXDebug::Log and its kin.
//
// Every line goes through the engine's console, and this component, which sits on the persistent root, copies all
// that the console hears into "Log/game.log". In a debug build it also shows the log on screen. What is logged between
// KeepEarlyLines and the making of this component goes into the file first.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <string>

#include "core/SingletonComponent.h"
#include "engine/base/Log.h"

namespace marlune {
namespace QxLog {

class ILogAppender;
class LogText;

class QXDebug : public SingletonComponent<QXDebug> {
public:
    static void Log(const std::string& log) { Console::Write(LogType::Log, log); }
    static void Warning(const std::string& warn) { Console::Write(LogType::Warning, warn); }
    static void Assert(const std::string& ass) { Console::Write(LogType::Assert, ass); }
    static void Error(const std::string& err) { Console::Write(LogType::Error, err); }
    static void Exception(const std::string& info, const std::string& track);
    static void Exception(const std::exception& exception);

    // Keeps what is logged from now until the log opens, the rest only counted. The game calls it first of all, as it
    // starts its servers before the log; a start logs a few hundred lines by then.
    static void KeepEarlyLines();
    static constexpr std::size_t EarlyLineLimit = 1000;

    QXDebug();
    ~QXDebug() override;

    // What the on-screen console holds; empty unless GameConfig::IsDebug was set at the start.
    std::string ConsoleText() const;
    // Where the open console's scroll view lies on a screen of this size.
    static Rect ConsoleArea(Vec2 screen);

protected:
    void OnCreated() override;
    void OnDebugGui() override;

private:
    // Shared with the console's hook, which another thread may still be inside of when this component ends.
    std::shared_ptr<ILogAppender> m_LogAppender;
    std::shared_ptr<LogText> m_GUIText;
    Vec2 m_ScrollLayout{0};
    bool m_IsShowDebug = false;
};

}  // namespace QxLog

using QxLog::QXDebug;

}  // namespace marlune
