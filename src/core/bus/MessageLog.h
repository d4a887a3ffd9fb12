// The line with which a screen's handler notes a message in the log.
#pragma once

#include <string>

#include "core/bus/Message.h"
#include "engine/base/Log.h"

namespace marlune {

inline void LogMessageReceived(const Message& msg, const char* prefix = "接收信息") {
    Console::Log(prefix + std::to_string(msg.what));
}

}  // namespace marlune
