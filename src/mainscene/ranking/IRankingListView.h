// The rankings of the player's friends ("Local") and of the whole server. Its one button is "Exit".
#pragma once

#include <vector>

#include "core/ui/IViewBase.h"
#include "data/player/UserAllFriendsData.h"

namespace marlune {

class IRankingListView : public IViewBase {
public:
    // The toggles are "LocalTog" and "ServerTog".
    virtual void ToggleAddAction(const std::string& name, std::function<void(bool)> action) = 0;
    // Each marks its tab and empties the list.
    virtual void OpenLocalRankingList() = 0;
    virtual void OpenServerRankingList() = 0;
    // Each shows the rows that were stored for it.
    virtual void UpdateFullServerRanking() = 0;
    virtual void UpdateLocalRankingList() = 0;
    // Each fills the player's own row from the stored entry, and remembers the place for next time.
    virtual void UpdateUserInfo_Server(int allRankNum, int myRankNum) = 0;
    virtual void UpdateUserInfo_Local(int rankNum, int totalNum, bool hasFriend) = 0;
    virtual void SetUserInfoAttr(UserFriendInfo info) = 0;
    virtual void SetRankListServerAttr(std::vector<UserFriendInfo> infoList) = 0;
    virtual void SetRankListLocalAttr(std::vector<UserFriendInfo> infoList) = 0;
};

}  // namespace marlune
