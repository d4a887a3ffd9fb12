/*
 * Tests whether a player-data event concerns a given tank, by reading the id list that the message
 * carries; a message without a payload counts as an empty list.
 */
#include "fishworld/tanks/TankEvents.h"

#include <algorithm>

#include "core/bus/Message.h"
#include "core/log/QXDebug.h"

namespace marlune {
namespace {

std::vector<int> ListedIds(const Message& msg) {
    QXDebug::Log("收到消息 " + std::to_string(msg.what));
    return msg.obj ? msg.obj.As<std::vector<int>>() : std::vector<int>();
}

}  // namespace

bool IsTankListed(const Message& msg, int fishTankId) {
    return std::ranges::count(ListedIds(msg), fishTankId) > 0;
}

void RefreshPerListing(const Message& msg, int fishTankId, const std::function<void()>& refresh) {
    // The ids 4, 7, 4 refresh tank 4 twice and tank 5 not at all.
    for (auto times = std::ranges::count(ListedIds(msg), fishTankId); times > 0; --times) {
        refresh();
    }
}

std::vector<int> SoleIdsInTank(const Message& msg, int fishTankId) {
    const std::vector<int> ids = ListedIds(msg);
    // An arg1 of 0 names no tank, so it yields nothing even to a caller whose own id is still 0.
    return msg.arg1 != 0 && msg.arg1 == fishTankId ? ids : std::vector<int>();
}

}  // namespace marlune
