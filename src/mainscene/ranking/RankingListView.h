// The rankings' widgets: two tabs over one set of rows, and the player's own row with its change since last time.
#pragma once

#include "core/ui/ViewBase.h"
#include "mainscene/ranking/IRankingListView.h"

namespace marlune {

class Text;

// The setters only store and the Update methods draw, so a caller has to store the entries before
// asking for them to be shown.
class RankingListView : public ViewBase<IRankingListView> {
public:
    void ToggleAddAction(const std::string& name, std::function<void(bool)> action) override;
    void OpenLocalRankingList() override { OpenList(m_Friends, m_Server); }
    void OpenServerRankingList() override;
    void UpdateFullServerRanking() override { ShowRows(m_Server.entries); }
    void UpdateLocalRankingList() override { ShowRows(m_Friends.entries); }
    void UpdateUserInfo_Server(int allRankNum, int myRankNum) override;
    void UpdateUserInfo_Local(int rankNum, int totalNum, bool hasFriend) override;
    void SetUserInfoAttr(UserFriendInfo info) override { m_Own = std::move(info); }
    void SetRankListServerAttr(std::vector<UserFriendInfo> infoList) override {
        m_Server.entries = std::move(infoList);
    }
    void SetRankListLocalAttr(std::vector<UserFriendInfo> infoList) override {
        m_Friends.entries = std::move(infoList);
    }

private:
    // Holds what differs between the two tabs. Its texts are string literals, so the plain
    // pointers stay valid.
    struct List {
        const char* tab;
        const char* tip;
        const char* preferenceKey;
        std::vector<UserFriendInfo> entries{};
        // As it was when the screen opened; 0 is none.
        int lastPlace = 0;
    };

    void onViewAwake() override;
    void onViewEnable() override;

    void OpenList(const List& chosen, const List& other) const;
    void ShowRows(const std::vector<UserFriendInfo>& entries) const;
    void ShowChange(const List& list, int place, int listSize) const;
    void ShowOwnRow(const std::string& place, const UserFriendInfo& entry) const;

    // The last string is the key of a saved preference; a change to its spelling would lose the
    // places already kept on devices.
    List m_Friends{"RankingPanel/Group/Toggle_Local", "好友排行榜随服务器时间整点时间更新", "LastRankLcoalKey"};
    List m_Server{"RankingPanel/Group/Toggle_Server", "全服排行榜每日随服务器时间24:00更新", "LastRankServerKey"};
    // Shared by both tabs and overwritten by each SetUserInfoAttr call.
    UserFriendInfo m_Own;
    // Filled with kRowCount clones in onViewAwake. ShowRows indexes every one of them, so the
    // vector must never be shorter.
    std::vector<Ref<SceneObject>> m_Rows;
    Ref<Text> m_ChangeMark;
    Ref<Text> m_NoFriendTip;
};

}  // namespace marlune
