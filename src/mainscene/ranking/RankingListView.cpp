/*
 * Draws two rankings with a single set of rows. The rows are cloned once when the view awakes;
 * opening a tab empties them, and a later update fills them from the entries stored for that tab.
 * The player's own row and its change mark are shared by the tabs as well, and they read m_Own, so
 * that entry has to be stored before either UpdateUserInfo call. The last known place of each list
 * is loaded when the view is enabled and saved whenever the place differs.
 */
#include "mainscene/ranking/RankingListView.h"

#include <array>

#include "core/resource/HeadIcons.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserInfo.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "mainscene/ranking/RankingListViewControl.h"

namespace marlune {
namespace {

constexpr int kRowCount = 100;
constexpr std::array kMedals{"first-icon", "second-icon", "third-icon"};
constexpr const char* kNoPlace = "-";

// A place that the list does not reach is given as the share of players behind it.
std::string ServerPlaceText(int place, int players, int stars) {
    // Negative stars, or a place past the end of the ranking, count as having no place.
    if (stars < 0 || (place > kRowCount && players < place)) {
        return kNoPlace;
    }
    if (place <= kRowCount) {
        return std::to_string(place);
    }
    // Here players >= place > 100, so the division cannot be by zero. Place 101 of 150 gives 49 /
    // 150 * 100 = 32.67, which the cast cuts to "32%".
    const float percent = static_cast<float>(players - place) / static_cast<float>(players) * 100;
    return std::to_string(static_cast<int>(percent)) + "%";
}

void FillRow(const SceneObject& row, int index, const UserFriendInfo& entry) {
    row.Require<Text>("RankNum/text").SetNumber(index + 1);
    row.Require<Text>("StartNum").SetNumber(entry.startNumber);
    row.Require<Text>("username").SetText(entry.NiceName);
    row.Require<Text>("outsidename/text").SetText(entry.CustomNickName);
    row.Require<Image>("headIcon").picture = GetHeadIcon(entry.HeadIcon);
    // Index 0, 1 or 2 keeps its one medal; for index 5 none matches and all three are hidden.
    for (int medal = 0; medal < std::ssize(kMedals); ++medal) {
        row.Child(kMedals[medal]).SetActive(medal == index);
    }
}

void MarkTab(const SceneObject& tab, bool isChosen) {
    tab.Child("Checkmark").SetActive(isChosen);
    tab.Child("Background").SetActive(!isChosen);
}

}  // namespace

void RankingListView::ToggleAddAction(const std::string& name, std::function<void(bool)> action) {
    // Any other name is ignored and its action dropped.
    if (name == "LocalTog" || name == "ServerTog") {
        const List& list = name == "LocalTog" ? m_Friends : m_Server;
        Require<Toggle>(list.tab).onValueChanged.Add(this, std::move(action));
    }
}

void RankingListView::OpenServerRankingList() {
    // The tip belongs to the friends' tab, which may have left it showing.
    m_NoFriendTip->Object().SetActive(false);
    OpenList(m_Server, m_Friends);
}

void RankingListView::UpdateUserInfo_Server(int allRankNum, int myRankNum) {
    ShowChange(m_Server, myRankNum, allRankNum);
    ShowOwnRow(ServerPlaceText(myRankNum, allRankNum, m_Own.startNumber), m_Own);
}

void RankingListView::UpdateUserInfo_Local(int rankNum, int totalNum, bool hasFriend) {
    // Without friends the place is 0. If an earlier place was saved, 0 replaces it, and the next
    // opening counts as a first time.
    ShowChange(m_Friends, rankNum, totalNum);
    m_NoFriendTip->Object().SetActive(!hasFriend);
    if (hasFriend) {
        ShowOwnRow(std::to_string(rankNum), m_Own);
        return;
    }
    // ShowChange may just have turned the mark on for the move to place 0.
    m_ChangeMark->Object().SetActive(false);
    m_NoFriendTip->SetText("你还没有添加好友哦 !");
    // No own entry is stored for a reply without friends, so the row is built from the local
    // player data and m_Own is left alone.
    const std::shared_ptr<UserInfo> user = lookup::User();
    UserFriendInfo own;
    own.NiceName = user->NickName;
    own.startNumber = user->TotalScore;
    own.HeadIcon = user->HeadIconId;
    ShowOwnRow(kNoPlace, own);
}

void RankingListView::onViewAwake() {
    SetViewControl<RankingListViewControl>();
    NameButton("Exit", "RankingPanel/Exit");
    m_ChangeMark = Require<Text>("RankingPanel/user_item/raise_rankNum");
    m_NoFriendTip = Require<Text>("RankingPanel/Area/NoFriendTip");
    m_NoFriendTip->Object().SetActive(false);

    SceneObject& rowTemplate = Child("RankingPanel/Area/Grid/Item");
    rowTemplate.SetActive(false);
    for (int index = 0; index < kRowCount; ++index) {
        m_Rows.emplace_back(rowTemplate.Clone(rowTemplate.Parent()))->SetName(std::to_string(index + 1));
    }
}

void RankingListView::onViewEnable() {
    for (List* list : {&m_Friends, &m_Server}) {
        // Read only here, so going back and forth between the tabs compares with the same earlier
        // place.
        list->lastPlace = Preferences::GetInt(list->preferenceKey);
        // The friends' tab is preselected quietly; the control makes the first request itself when
        // it is enabled.
        Require<Toggle>(list->tab).SetOnQuietly(list == &m_Friends);
    }
    m_ChangeMark->Object().SetActive(false);
}

void RankingListView::OpenList(const List& chosen, const List& other) const {
    MarkTab(Child(chosen.tab), true);
    MarkTab(Child(other.tab), false);
    Require<Text>("RankingPanel/BG/Text").SetText(chosen.tip);
    // Clears the other tab's rows from the screen until the reply comes. The stored entries are
    // kept.
    ShowRows({});
}

void RankingListView::ShowRows(const std::vector<UserFriendInfo>& entries) const {
    // Walks all the rows, not the entries: rows without an entry are hidden, and entries beyond
    // the hundredth are not shown.
    for (int index = 0; index < kRowCount; ++index) {
        const bool isUsed = index < std::ssize(entries);
        if (isUsed) {
            FillRow(*m_Rows[index], index, entries[index]);
        }
        m_Rows[index]->SetActive(isUsed);
    }
    ScrollView& area = Require<ScrollView>("RankingPanel/Area");
    // The number of active rows has just changed, so the layout is renewed before the scroll
    // position is set.
    Layout::Rebuild(area.Object());
    area.SetPosition(1);
}

void RankingListView::ShowChange(const List& list, int place, int listSize) const {
    const bool isFirstTime = list.lastPlace == 0;
    const bool hasMoved = place != list.lastPlace;
    // On a first time without stars the mark stays hidden, yet the place is still saved below.
    m_ChangeMark->Object().SetActive(hasMoved && (!isFirstTime || m_Own.startNumber > 0));
    if (!hasMoved) {
        return;
    }
    // A newcomer has climbed from the foot of the list.
    const std::int64_t climb = static_cast<std::int64_t>(isFirstTime ? listSize : list.lastPlace) - place;
    const bool isUp = isFirstTime || climb > 0;
    m_ChangeMark->SetText(isUp ? "↑" + std::to_string(climb) : "↓" + std::to_string(-climb));
    m_ChangeMark->color = isUp ? kGreen : kRed;
    // Only the saved value changes; list.lastPlace stays as it was for this opening.
    Preferences::SetInt(list.preferenceKey, place);
}

void RankingListView::ShowOwnRow(const std::string& place, const UserFriendInfo& entry) const {
    Require<Text>("RankingPanel/user_item/rankNum").SetText(place);
    Require<Text>("RankingPanel/user_item/user_name").SetText(entry.NiceName);
    Require<Text>("RankingPanel/user_item/start_number").SetNumber(entry.startNumber);
    Require<Image>("RankingPanel/user_icon").picture = GetHeadIcon(entry.HeadIcon);
}

}  // namespace marlune
