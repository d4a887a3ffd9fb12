// One record of the log, and the sinks that take records.
#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"

namespace marlune::QxLog {

struct LogData {
    // The form of LogTime. The hour runs from 01 to 12, with no mark for the half of the day.
    static constexpr const char* TIME_FORMATER = "yyyy-MM-dd hh:mm:ss,fff";

    // The first line of an exception's text is its message and the rest its trace.
    static LogData Make(marlune::LogType type, const std::string& text, DateTime time);

    // "[time] [tag] : message"
    std::string ToString() const;
    // The same and then the trace, each with its line end.
    std::string ToLines() const;

    std::string LogTime;
    marlune::LogType LogType = marlune::LogType::Log;
    std::string LogTag;
    std::string LogInfo;
    std::optional<std::string> Track;
};

class ILogAppender {
public:
    virtual ~ILogAppender() = default;
    virtual void Log(const LogData& logData) = 0;
    virtual void Close() = 0;
};

}  // namespace marlune::QxLog
