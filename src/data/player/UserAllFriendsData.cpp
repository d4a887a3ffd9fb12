/*
 * Keeps friends, applicants, strangers and the fish call's partner in one list, told apart by
 * friendType. Lookups by user id pass over the partner, which has an accessor and a save of its
 * own. The other saves go through SaveIfChanged alone, so a change of partner has to be saved with
 * SaveCallFriendInfo.
 */
#include "data/player/UserAllFriendsData.h"

#include <algorithm>
#include <unordered_set>

#include "data/storage/RecordFields.h"

namespace marlune {

void UserFriendInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, isOnline, UserId, UserIdOutSide, NiceName, CustomNickName, HeadIcon, tip_clear, MaxLevel,
                   fishNumber, startNumber, durationLeaveTime, sendPower, getPower, callType, exsitUser,
                   DefaultFishTankID, friendType, LastModifyTime, LastLoadInfoTime);
}

// The fish call's partner is passed over: befriending the partner would otherwise turn that entry into a friend, and
// the call would lose its partner.
namespace {

bool IsPlayer(const UserFriendInfo& entry) {
    return entry.friendType != AllEnum::FriendType::CallFriend;
}

}  // namespace

std::shared_ptr<UserFriendInfo> UserAllFriendInfo::FindPlayer(int userId) const {
    const auto found = std::ranges::find_if(
        FriendInfoList, [userId](const auto& entry) { return entry->UserId == userId && IsPlayer(*entry); });
    return found == FriendInfoList.end() ? nullptr : *found;
}

// Uses the same IsPlayer filter as FindPlayer, so that both agree on who counts. The limit
// kMostEntries comes to 99 + 200 + 20 + 1 = 320.
RecordIndex<UserFriendInfo, int> UserAllFriendInfo::IndexPlayers() {
    return {FriendInfoList, &UserFriendInfo::UserId, kMostEntries, "friend list", IsPlayer};
}

// Builds the index once instead of scanning the list for each id. With 3 and 7 held, the ids 7, 3,
// 7, 9 give 7, 3: the second 7 fails to insert, and 9 is not found.
std::vector<int> UserAllFriendInfo::HeldOf(const std::vector<int>& userIds) {
    const RecordIndex players = IndexPlayers();
    std::unordered_set<int> named;
    std::vector<int> held;
    for (const int userId : userIds) {
        if (players.Find(userId) && named.insert(userId).second) {
            held.push_back(userId);
        }
    }
    return held;
}

void UserAllFriendInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, FriendInfoList, LastModifyTime, LastLoadInfoTime);
}

std::shared_ptr<UserAllFriendInfo> UserAllFriendsData::GetAllFriendInfo() {
    return mFriendInfos.Get([this] { return ReadUserFriendInfo(); });
}

std::shared_ptr<UserAllFriendInfo> UserAllFriendsData::ReadUserFriendInfo() const {
    return mFriendInfos.ReadStamped();
}

void UserAllFriendsData::SaveAllFriendInfo() {
    mFriendInfos.SaveIfChanged("用户好友信息  ");
}

void UserAllFriendsData::UpdateAllFriendInfo(std::shared_ptr<UserAllFriendInfo> record) {
    mFriendInfos.Hold(std::move(record));
}

// Looks only at the record already held, and gives null when there is none.
std::shared_ptr<UserFriendInfo> UserAllFriendsData::GetFriendInfo(int userId) const {
    return mFriendInfos.Held() ? mFriendInfos.Held()->FindPlayer(userId) : nullptr;
}

SharedList<UserFriendInfo> UserAllFriendsData::GetFriendInfos(AllEnum::FriendType type) const {
    if (!mFriendInfos.Held()) {
        return {};
    }
    // A copy, so that the erasing below leaves the store's list whole. The entries themselves are
    // shared, and changing one changes the store's.
    SharedList<UserFriendInfo> entries = mFriendInfos.Held()->FriendInfoList;
    std::erase_if(entries, [type](const auto& entry) { return entry->friendType != type; });
    return entries;
}

std::shared_ptr<UserFriendInfo> UserAllFriendsData::GetCallFriendInfo() {
    // The reference points into the record after the returned pointer is gone, so it relies on the
    // cache keeping that record.
    SharedList<UserFriendInfo>& entries = GetAllFriendInfo()->FriendInfoList;
    auto partner = FindRecord(entries, &UserFriendInfo::friendType, AllEnum::FriendType::CallFriend);
    if (!partner) {
        partner = entries.emplace_back(std::make_shared<UserFriendInfo>());
        // The search above goes by this type, so it must be set for the next call to find this
        // entry.
        partner->friendType = AllEnum::FriendType::CallFriend;
    }
    return partner;
}

void UserAllFriendsData::SaveCallFriendInfo() {
    // Must come before the save, which otherwise sees no change to write.
    mFriendInfos.MarkChanged();
    SaveAllFriendInfo();
}

}  // namespace marlune
