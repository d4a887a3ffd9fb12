// The usual way for a screen to ask something of the branch server.
#pragma once

#include "core/Messaging.h"
#include "core/log/QXDebug.h"

namespace marlune {

// Logs the request's number, and shows the waiting panel until the reply is there.
inline void SendLoggedRequest(int what, const ActionParam& request) {
    QXDebug::Log(std::to_string(what));
    SendToBranchServer(what, request, Waiting::Shown);
}

}  // namespace marlune
