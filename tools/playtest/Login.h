// The way to a logged-in game for a test that is not about the login screen.
#pragma once

#include "core/NetServerType.h"
#include "net/ActionParam.h"

namespace marlune {

class Player;

// Sends a request past the bus, and waits for its reply.
ActionResult AskServer(Player& player, int id, const ActionParam& request, NetServerType server);

// Logs in through the real requests, registering if need be, and waits for the sync. It loads no scene.
void LogIn(Player& player);

}  // namespace marlune
