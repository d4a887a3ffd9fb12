// Reads the player-data events about tanks, for the managers that show one.
#pragma once

#include <vector>

namespace marlune {

struct Message;

// Whether an event about whole tanks lists this one.
bool IsTankListed(const Message& msg, int fishTankId);
// The sole ids in an event about fish or accessories; none when it is about another tank.
std::vector<int> SoleIdsInTank(const Message& msg, int fishTankId);

}  // namespace marlune
