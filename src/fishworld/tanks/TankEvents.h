// Reads the player-data events about tanks, for the managers that show one.
#pragma once

#include <functional>
#include <vector>

namespace marlune {

struct Message;

// Whether an event about whole tanks lists this one.
bool IsTankListed(const Message& msg, int fishTankId);
// Those who show a tank refresh it once for each time that such an event lists it.
void RefreshPerListing(const Message& msg, int fishTankId, const std::function<void()>& refresh);
// The sole ids in an event about fish or accessories; none when it is about another tank.
std::vector<int> SoleIdsInTank(const Message& msg, int fishTankId);

}  // namespace marlune
