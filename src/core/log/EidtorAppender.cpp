/*
 * Passes records to the engine's console: exceptions as errors, asserts not at all, the others
 * under their own type.
 */
#include "core/log/EidtorAppender.h"

namespace marlune::QxLog {

void EidtorAppender::Log(const LogData& logData) {
    if (logData.LogType == LogType::Exception) {
        // The message is empty when an exception's text begins with its line break.
        if (!logData.LogInfo.empty()) {
            Console::Error(logData.LogInfo);
        }
        Console::Error(logData.Track.value_or(""));
    } else if (logData.LogType != LogType::Assert) {
        Console::Write(logData.LogType, logData.LogInfo);
    }
}

}  // namespace marlune::QxLog
