// The rows that one kind of entry has on the friends screen, by user id.
#pragma once

#include <map>

#include "data/player/UserAllFriendsData.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class FriendRows {
public:
    // Without a template, the kind is never drawn.
    FriendRows() = default;
    FriendRows(SceneObject& rowTemplate, SceneObject& grid) : m_Template(rowTemplate), m_Grid(grid) {}

    bool CanDraw() const { return static_cast<bool>(m_Template); }
    int Count() const { return static_cast<int>(m_Rows.size()); }
    std::vector<int> UserIds() const;
    // Empty when the user has no row.
    Ref<SceneObject> Find(int userId) const;
    SceneObject& Add(int userId);
    // False when the user has no row.
    bool Remove(int userId);
    void Clear();

private:
    Ref<SceneObject> m_Template;
    Ref<SceneObject> m_Grid;
    std::map<int, Ref<SceneObject>> m_Rows;
};

// Fills in what every kind of row shows.
void ShowPlayerCard(const SceneObject& row, const UserFriendInfo& player);
// Online or offline; an absence of one to four hours is counted.
std::string PresenceText(const UserFriendInfo& player);

}  // namespace marlune
