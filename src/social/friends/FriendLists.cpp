// Makes, fills and removes the friends screen's rows. A merge can change an entry's kind at any time, so a row is
// always removed from the list that shows it, which need not be that of its entry's present kind.
#include "core/Messaging.h"
#include "core/overlays/ToastManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/friends/FishTankFriendsView.h"
#include "social/friends/FriendRequests.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {
namespace {

constexpr Color kOnlineGreen{0, 1, 0, 1};
constexpr Vec3 kRemoveButtonOffset{1, 0, 0};

void EnterTheFriendsTank(const UserFriendInfo& host) {
    SendAnalyticsEvent("FriendsSOS_Click");
    friend_requests::Visit(host);
}

// A request with id 0 would go to every friend.
Action ForOneFriend(void (*request)(int), int userId) {
    // The id is copied when the row is wired, so the button keeps asking for the same player even
    // if the entry changes.
    return [request, userId] {
        if (userId != friend_requests::kEveryFriend) {
            request(userId);
        }
    };
}

}  // namespace

// Can be called repeatedly, as it only fills gaps: with entries 7, 8 and 9 and rows for 7 and 8,
// it adds a row for 9. It does nothing before the shared list is set, or for a kind that has no
// rows or no template.
void FishTankFriendsView::SetFriendListByType(Kind type) {
    FriendRows* const rows = RowsOf(type);
    if (!AllFriendList || rows == nullptr || !rows->CanDraw()) {
        return;
    }
    for (const Entry& entry : EntriesOf(type)) {
        if (!rows->Find(entry->UserId)) {
            AddOnClick(type, entry, rows->Add(entry->UserId));
        }
    }
    AfterRowsChanged();
}

// Wires existing friend rows again, because the button states and the presence text are read from
// the entry only at wiring time. Friends without a row are passed over.
void FishTankFriendsView::UpdateFriendMessage() {
    for (const Entry& entry : EntriesOf(Kind::Friend)) {
        if (const Ref<SceneObject> row = FriendDic.Find(entry->UserId)) {
            AddOnClick(Kind::Friend, entry, *row);
        }
    }
}

bool FishTankFriendsView::TryGetFriendInfo(int friend_id, std::shared_ptr<UserFriendInfo>& info) const {
    // `info` is overwritten on a miss too and becomes null. AllFriendList must already be set.
    info = AllFriendList->FindPlayer(friend_id);
    return info != nullptr;
}

void FishTankFriendsView::ClearSingleList(Kind type, bool isRemoveList) {
    if (FriendRows* const rows = RowsOf(type)) {
        rows->Clear();
    }
    if (isRemoveList) {
        // Entries go by their present kind, rows by the list that shows them. A search result that
        // has since become a friend loses its search row here but stays in the store.
        std::erase_if(GetAllFriendList(), [type](const Entry& entry) { return entry->friendType == type; });
    }
    SetMessageTip();
}

// An entry without a row, such as the call partner's, stays.
void FishTankFriendsView::RemoveFriendByList(const std::vector<int>& removeList) {
    for (const int userId : removeList) {
        // The local `entry` shares ownership, so the record outlives its removal from the list.
        // Unknown ids are skipped.
        if (Entry entry;
            TryGetFriendInfo(userId, entry) && RowsOf(entry->friendType) && RowsOf(entry->friendType)->Find(userId)) {
            RemoveItem(entry);
        }
    }
}

void FishTankFriendsView::RemoveFriendComplite(bool arg) {
    if (arg && remove_target_info) {
        // A merge may have changed the kind since the remove button was shown. Setting it back
        // makes RemoveItem look among the friend rows, where the row is.
        remove_target_info->friendType = Kind::Friend;
        RemoveItem(remove_target_info);
        SetFriendListByType(Kind::Friend);
    }
    // Runs after a failure as well, so the button does not stay open on a refused removal.
    HideRemoveButton();
}

// The push that makes the applicant a friend may have come before the reply.
void FishTankFriendsView::RemoveApplyItem() {
    if (apply_target_info) {
        // The list is named outright, since the entry's kind may already be Friend while its row
        // still stands among the applications.
        RemoveRow(Kind::Apply, apply_target_info->UserId);
        if (apply_target_info->friendType != Kind::Friend) {
            std::erase(GetAllFriendList(), apply_target_info);
        }
    }
}

SharedList<UserFriendInfo> FishTankFriendsView::EntriesOf(Kind type) const {
    // Works on a copy of the list, so callers may erase from the store while they loop over the
    // result. The entries themselves are shared, not copied.
    SharedList<UserFriendInfo> entries = GetAllFriendList();
    std::erase_if(entries, [type](const Entry& entry) { return entry->friendType != type; });
    return entries;
}

void FishTankFriendsView::RemoveRow(Kind type, int userId) {
    if (FriendRows* const rows = RowsOf(type); rows != nullptr && rows->Remove(userId)) {
        AfterRowsChanged();
    }
}

// Looks for the row under the entry's present kind, so that kind must match the list showing it.
// Pass a pointer held outside the shared list, because the erase goes on comparing with it while
// elements shift.
void FishTankFriendsView::RemoveItem(const Entry& entry) {
    RemoveRow(entry->friendType, entry->UserId);
    std::erase(GetAllFriendList(), entry);
}

// Whoever is a friend by now has no place in another list.
void FishTankFriendsView::CheckListSingle(Kind type) {
    for (const Entry& befriended : EntriesOf(Kind::Friend)) {
        RemoveRow(type, befriended->UserId);
        std::erase_if(GetAllFriendList(), [&](const Entry& entry) {
            return entry->friendType == type && entry->UserId == befriended->UserId;
        });
    }
}

// While the screen was hidden, kinds may have changed, or another player may have logged in.
void FishTankFriendsView::DropRowsWithoutEntries() {
    for (const Kind type : {Kind::Friend, Kind::Apply, Kind::Search_Server, Kind::Search_Local, Kind::Recommend}) {
        FriendRows& rows = *RowsOf(type);
        // UserIds() returns a copy, so rows can be removed during the loop.
        for (const int userId : rows.UserIds()) {
            if (Entry entry; !TryGetFriendInfo(userId, entry) || entry->friendType != type) {
                rows.Remove(userId);
            }
        }
    }
    // Rows that stay are wired again, since their click actions may still hold an entry that the
    // store has replaced.
    UpdateFriendMessage();
}

// Serves both new rows and refills. The click actions share ownership of the entry, so they still
// work after the store has dropped it.
void FishTankFriendsView::AddOnClick(Kind type, const Entry& entry, SceneObject& row) {
    row.SetName(EnumName(type) + "_UserID :" + std::to_string(entry->UserId));
    ShowPlayerCard(row, *entry);
    if (type == Kind::Friend) {
        WireFriendRow(entry, row);
    } else if (type == Kind::Apply) {
        const Ref<Button> agree = row.Require<Button>("agree_button");
        SetClickAction(*agree, this, [this, entry, agree] {
            if (!RefuseWhenFull(*agree)) {
                AnswerApplication(entry, true);
            }
        });
        SetClickAction(row.Require<Button>("ignore_button"), this, [this, entry] { AnswerApplication(entry, false); });
    } else {
        // Search results and recommendations share this branch and the same row layout.
        const Ref<Button> add = row.Require<Button>("add_button");
        SetClickAction(*add, this, [this, entry, add] {
            if (!RefuseWhenFull(*add)) {
                ApplyTo(entry);
            }
        });
    }
}

void FishTankFriendsView::WireFriendRow(const Entry& entry, const SceneObject& row) {
    const auto wire = [&](std::string_view path, bool isUsable, Action action) {
        row.Require<Button>(path).SetInteractable(isUsable);
        SetClickAction(row.Require<Button>(path), this, std::move(action));
    };
    // A tap on the row itself and one on its clear button do the same thing, but the second is
    // usable only while `tip_clear` is set.
    const Action visit = [entry] { EnterTheFriendsTank(*entry); };
    const Ref<SceneObject> more = row.Child("show_remove_button");
    wire(".", true, visit);
    wire("clearFishBtn", entry->tip_clear, visit);
    wire("sendPowerBtn", entry->sendPower, ForOneFriend(friend_requests::SendEnergy, entry->UserId));
    wire("getPowerBtn", entry->getPower, ForOneFriend(friend_requests::CollectEnergy, entry->UserId));
    // The position is read at the tap and not at wiring, so the remove button appears where the
    // row is by then.
    wire("show_remove_button", true, [this, entry, more] { ShowRemoveButton(entry, more->Position()); });

    Text& presence = row.Require<Text>("is_online");
    presence.SetText(PresenceText(*entry));
    presence.color = entry->isOnline ? kOnlineGreen : kWhite;
}

void FishTankFriendsView::ShowRemoveButton(const Entry& entry, Vec3 beside) {
    // Remembered because the confirming tap and the server's reply come later and carry no entry.
    remove_target_info = entry;
    remove_button->SetPosition(beside + kRemoveButtonOffset);
    remove_button->SetActive(true);
    hide_remove_button->SetActive(true);
}

// Compares the number of friend rows, not of entries, with FriendNumberLimit. When full, it
// disables only the button that was pressed; the others refuse on their own tap.
bool FishTankFriendsView::RefuseWhenFull(Button& pressed) const {
    if (CanAddFriend()) {
        return false;
    }
    ShowHappyToast("好友数量到达上限啦!");
    pressed.SetInteractable(false);
    return true;
}

void FishTankFriendsView::ApplyTo(const Entry& entry) {
    SendAnalyticsEvent("Friends_Add");
    friend_requests::Apply(entry->UserId);
    // The row goes without waiting for the reply. Both lists are tried, as a player drawn as a
    // search result may since have come back as a recommendation.
    RemoveRow(Kind::Search_Server, entry->UserId);
    RemoveRow(Kind::Recommend, entry->UserId);
    // If the player has become a friend or an applicant in the meantime, the entry must stay in
    // the store.
    if (entry->friendType == Kind::Search_Server || entry->friendType == Kind::Recommend) {
        std::erase(GetAllFriendList(), entry);
    }
}

void FishTankFriendsView::AnswerApplication(const Entry& entry, bool isAgreed) {
    SendAnalyticsEvent(isAgreed ? "FriendsInterview_Yes" : "FriendsInterview_No");
    friend_requests::Answer(entry->UserId, isAgreed);
    // The row stays until the reply arrives; RemoveApplyItem then uses this entry to find it.
    apply_target_info = entry;
}

}  // namespace marlune
