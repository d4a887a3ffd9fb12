/*
 * Keeps one cloned row per user id under a grid and fills rows from player data. The map and the
 * scene change together: Add clones and records a row, while Remove destroys it and forgets the
 * id.
 */
#include "social/friends/FriendRows.h"

#include "core/resource/HeadIcons.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace marlune {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMostHoursCounted = 4;

}  // namespace

std::vector<int> FriendRows::UserIds() const {
    std::vector<int> userIds;
    for (const auto& [userId, row] : m_Rows) {
        userIds.push_back(userId);
    }
    return userIds;
}

Ref<SceneObject> FriendRows::Find(int userId) const {
    return m_Rows.contains(userId) ? m_Rows.at(userId) : nullptr;
}

// Call only for an id without a row. A second Add would replace the reference in the map and leave
// the first row in the grid with nothing tracking it.
SceneObject& FriendRows::Add(int userId) {
    SceneObject& row = m_Template->Clone(m_Grid);
    row.SetActive(true);
    m_Rows[userId] = row;
    return row;
}

bool FriendRows::Remove(int userId) {
    if (const Ref<SceneObject> row = Find(userId)) {
        row->SetActive(false);
        row->Destroy();
    }
    return m_Rows.erase(userId) > 0;
}

void FriendRows::Clear() {
    // Loops over a copy of the ids, since Remove erases from the map.
    for (const int userId : UserIds()) {
        Remove(userId);
    }
}

void ShowPlayerCard(const SceneObject& row, const UserFriendInfo& player) {
    row.Require<Text>("username").SetText(player.NiceName);
    row.Require<Text>("level").SetNumber(player.MaxLevel);
    row.Require<Text>("fish_num").SetNumber(player.fishNumber);
    row.Require<Text>("start_num").SetNumber(player.startNumber);
    row.Require<Image>("headicon").picture = GetHeadIcon(player.HeadIcon);
}

std::string PresenceText(const UserFriendInfo& player) {
    if (player.isOnline) {
        return "在线";
    }
    // Whole hours only: 59 minutes gives 0 and plain "离线", 60 gives 1, 299 still gives 4, and 300
    // gives 5, which is plain again.
    const int hours = player.durationLeaveTime / kMinutesPerHour;
    return hours >= 1 && hours <= kMostHoursCounted ? "离线" + std::to_string(hours) + "小时" : "离线";
}

}  // namespace marlune
