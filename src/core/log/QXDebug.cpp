#include "core/log/QXDebug.h"

#include <fmt/format.h>
#include <algorithm>
#include <mutex>
#include <vector>

#include "core/GameConfig.h"
#include "core/log/FileAppender.h"
#include "engine/base/TypeName.h"
#include "engine/device/Display.h"
#include "engine/ui/DebugGui.h"

namespace marlune::QxLog {
namespace {

constexpr float kToggleSize = 50;
constexpr float kConsoleShareOfScreen = 0.8f;
// So that a short screen still shows a few lines.
constexpr float kConsoleLeastHeight = 400;
constexpr float kConsoleTextSize = 40;

}  // namespace

// The on-screen console's text, which any thread may add to.
class LogText {
public:
    void Append(const std::string& lines) {
        const std::lock_guard lock(m_Lock);
        m_Text += lines;
    }
    std::string Read() const {
        const std::lock_guard lock(m_Lock);
        return m_Text;
    }

private:
    mutable std::mutex m_Lock;
    std::string m_Text;
};

namespace {

void LogCallback(ILogAppender& sink, LogText* console, const LogData& record) {
    sink.Log(record);
    if (console) {
        console->Append(record.ToLines());
    }
}

// Carries what the console hears into the open log. The game starts before its log does, so from KeepEarlyLines to
// the opening the lines wait here, and the log begins with them. One lock covers the handing over, so no line is lost
// or written twice while another thread logs.
class LogRoute {
public:
    static LogRoute& Get() {
        // Never destroyed, as the console it hears: other threads may log as the process ends.
        static LogRoute& route = *new LogRoute;
        return route;
    }

    void KeepEarlyLines() {
        const std::lock_guard lock(m_Lock);
        m_Early.clear();
        m_Dropped = 0;
        m_IsKeeping = true;
    }

    void Open(std::shared_ptr<ILogAppender> sink, std::shared_ptr<LogText> console) {
        const std::lock_guard lock(m_Lock);
        for (const LogData& record : m_Early) {
            LogCallback(*sink, console.get(), record);
        }
        if (m_Dropped > 0) {
            const std::string summary =
                fmt::format("{} more lines came before the log file opened and are not in it", m_Dropped);
            LogCallback(*sink, console.get(), LogData::Make(LogType::Warning, summary, LocalClock::Now()));
        }
        m_Early.clear();
        m_Dropped = 0;
        m_IsKeeping = false;
        m_Sink = std::move(sink);
        m_Console = std::move(console);
    }

    // Once this returns, no thread is inside the sink on the console's behalf.
    void Close(const ILogAppender& sink) {
        const std::lock_guard lock(m_Lock);
        if (m_Sink.get() == &sink) {
            m_Sink.reset();
            m_Console.reset();
        }
    }

private:
    LogRoute() {
        Console::AddCapture([this](LogType type, const std::string& text) { Hear(type, text); });
    }

    void Hear(LogType type, const std::string& text) {
        const std::lock_guard lock(m_Lock);
        if (m_Sink) {
            LogCallback(*m_Sink, m_Console.get(), LogData::Make(type, text, LocalClock::Now()));
        } else if (m_IsKeeping && m_Early.size() < QXDebug::EarlyLineLimit) {
            m_Early.push_back(LogData::Make(type, text, LocalClock::Now()));
        } else if (m_IsKeeping) {
            ++m_Dropped;
        }
    }

    std::mutex m_Lock;
    std::shared_ptr<ILogAppender> m_Sink;
    std::shared_ptr<LogText> m_Console;
    std::vector<LogData> m_Early;
    int m_Dropped = 0;
    bool m_IsKeeping = false;
};

}  // namespace

void QXDebug::KeepEarlyLines() {
    LogRoute::Get().KeepEarlyLines();
}

void QXDebug::Exception(const std::string& info, const std::string& track) {
    Console::Write(LogType::Exception, info + "\n" + track);
}

void QXDebug::Exception(const std::exception& exception) {
    Exception("", TypeName(typeid(exception)) + ": " + exception.what());
}

QXDebug::QXDebug() = default;

// The file stays open past OnDestroyed, so that it still gets what the other components log as they end.
QXDebug::~QXDebug() {
    if (m_LogAppender) {
        LogRoute::Get().Close(*m_LogAppender);
        m_LogAppender->Close();
    }
}

std::string QXDebug::ConsoleText() const {
    return m_GUIText ? m_GUIText->Read() : "";
}

void QXDebug::OnCreated() {
    m_LogAppender = std::make_shared<FileAppender>();
    if (GameConfig::IsDebug) {
        m_GUIText = std::make_shared<LogText>();
    }
    LogRoute::Get().Open(m_LogAppender, m_GUIText);
}

Rect QXDebug::ConsoleArea(Vec2 screen) {
    return DebugGui::FromTop(0, kToggleSize, screen.x, std::max(kConsoleLeastHeight, screen.y * kConsoleShareOfScreen));
}

void QXDebug::OnDebugGui() {
    if (!m_GUIText) {
        return;
    }
    if (DebugGui::Button(DebugGui::FromTop(0, 0, kToggleSize, kToggleSize), "+")) {
        m_IsShowDebug = !m_IsShowDebug;
    }
    if (m_IsShowDebug) {
        m_ScrollLayout =
            DebugGui::ScrollText(ConsoleArea(Display::Size()), ConsoleText(), m_ScrollLayout, kConsoleTextSize);
    }
}

}  // namespace marlune::QxLog
