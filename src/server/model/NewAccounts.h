// Fills an empty account: for a new player, as a test wants it, or for one of the simulated players.
#pragma once

#include "server/AccountPreset.h"
#include "server/model/Editor.h"

namespace marlune::server {

// The simulated players have the ids from this one on, and real ones start well above them.
inline constexpr int kFirstSimulatedId = 10001;
inline constexpr int kFirstRealId = 100001;

int SimulatedPlayerCount(const Content& content);
// The same every time, so they need not be stored.
Account MakeSimulatedPlayer(int id, const Content& content, DateTime now);

// The name that the server gives a new player.
std::string NewPlayerName(const Content& content, int id);
void FillNewAccount(Editor& editor);
// On an account that is new.
void ApplyPreset(Editor& editor, const AccountPreset& preset);

}  // namespace marlune::server
