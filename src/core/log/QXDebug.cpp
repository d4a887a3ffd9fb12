#include "core/log/QXDebug.h"

#include <algorithm>
#include <mutex>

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

void LogCallback(ILogAppender& sink, LogText* console, LogType type, const std::string& text) {
    const LogData record = LogData::Make(type, text, LocalClock::Now());
    sink.Log(record);
    if (console) {
        console->Append(record.ToLines());
    }
}

}  // namespace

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
        Console::RemoveCapture(m_CaptureId);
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
    m_CaptureId =
        Console::AddCapture([sink = m_LogAppender, console = m_GUIText](LogType type, const std::string& text) {
            LogCallback(*sink, console.get(), type, text);
        });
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
