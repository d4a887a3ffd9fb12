// A sink that hands records to the engine's console, for tools that keep no log file.
#pragma once

#include "core/log/LogData.h"

namespace marlune::QxLog {

class EidtorAppender final : public ILogAppender {
public:
    void Log(const LogData& logData) override;
    void Close() override {}
};

}  // namespace marlune::QxLog
