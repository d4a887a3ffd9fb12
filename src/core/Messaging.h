// Short forms of what screens ask of GameMain all day.
#pragma once

#include <string>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"

namespace marlune {

// Posts on the bus; every handler has run when it returns. Safe from a hook that runs while the game quits.
void PostToClient(const Message& msg);

// Takes what MessageFactory::CreateMessage takes: PostToClient(what), (what, 3), (what, Payload(record)), ...
template <class... Values>
void PostToClient(int what, const Values&... values) {
    PostToClient(MessageFactory::CreateMessage(what, values...));
}

// Whether the waiting panel blocks the screen until the reply is there.
enum class Waiting { Hidden, Shown };

// Each answers false, after a toast, when there is no network. Nothing is sent while the game quits.
bool SendToBranchServer(int what, const ActionParam& request, Waiting waiting);
bool SendToMasterServer(int what, const ActionParam& request, Waiting waiting);
bool SendAnalyticsEvent(const std::string& eventId);

}  // namespace marlune
