// The two servers that a request can go to.
#pragma once

namespace marlune {

// The master server answers questions about accounts and addresses; the branch server holds the player's game.
enum class NetServerType { MainServer = 1, BranchServer = 2 };

}  // namespace marlune
