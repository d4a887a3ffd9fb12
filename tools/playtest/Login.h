// The way to a logged-in game for a test that is not about the login screen.
#pragma once

namespace marlune {

class Player;

// Logs in through the real requests, registering if need be, and waits for the sync. It loads no scene.
void LogIn(Player& player);

}  // namespace marlune
