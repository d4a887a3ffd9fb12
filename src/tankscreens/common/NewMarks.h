// Tells the server that the player has seen a new fish or accessory.
#pragma once

namespace marlune {

enum class TankItemKind { Fish, Accessory };

// As a sole id: all of that kind in the tank.
inline constexpr int kEveryItem = 0;

void SendNotNew(TankItemKind kind, int soleId, int fishTankSoleId);

}  // namespace marlune
