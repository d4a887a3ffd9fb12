// The store of other players: friends, applicants, search results and the fish call's partner, all in one list.
#pragma once

#include "data/player/CachedRecord.h"
#include "data/player/RecordIndex.h"

namespace marlune {

struct UserFriendInfo {
    static constexpr std::string_view kTypeName = "UserFriendInfo";

    bool isOnline = false;
    int UserId = 0;
    std::string UserIdOutSide;
    std::string NiceName;
    std::string CustomNickName;  // the player's own name for this friend
    std::string HeadIcon;
    bool tip_clear = false;  // the friend's tank needs cleaning
    int MaxLevel = 0;
    int fishNumber = 0;
    int startNumber = 0;  // stars
    int durationLeaveTime = 0;
    bool sendPower = false;  // energy may be given
    bool getPower = false;   // energy waits to be collected
    int callType = 0;
    int exsitUser = 0;
    int DefaultFishTankID = 0;
    AllEnum::FriendType friendType{};
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    void ListFields(FieldList& fields);
};

struct UserAllFriendInfo {
    static constexpr std::string_view kTypeName = "UserAllFriendInfo";
    static constexpr int kMostFriends = 99;
    // Of those an account has sent and of those it has received.
    static constexpr int kMostApplications = 100;
    // Found or recommended players: a list's worth of each.
    static constexpr int kMostStrangers = 10;
    // What the list keeps: the friends, twice the applications, for those that an account has lost and the list has
    // not yet been told of, as the server counts them too; the strangers of both kinds, and the call partner.
    static constexpr std::size_t kMostEntries = kMostFriends + 2 * kMostApplications + 2 * kMostStrangers + 1;

    SharedList<UserFriendInfo> FriendInfoList;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    // The first entry with that id, of any kind but the call partner's, or null. The partner may be a friend or an
    // applicant as well, in an entry of its own.
    std::shared_ptr<UserFriendInfo> FindPlayer(int userId) const;
    // Finds as FindPlayer does, for a merge of many entries.
    RecordIndex<UserFriendInfo, int> IndexPlayers();
    // Those of the ids that FindPlayer finds, once each, in their order.
    std::vector<int> HeldOf(const std::vector<int>& userIds);

    void ListFields(FieldList& fields);
};

class UserAllFriendsData {
public:
    std::shared_ptr<UserAllFriendInfo> GetAllFriendInfo();
    std::shared_ptr<UserAllFriendInfo> ReadUserFriendInfo() const;
    void SaveAllFriendInfo();
    void UpdateAllFriendInfo(std::shared_ptr<UserAllFriendInfo> record);

    std::shared_ptr<UserFriendInfo> GetFriendInfo(int userId) const;
    SharedList<UserFriendInfo> GetFriendInfos(AllEnum::FriendType type) const;
    // The fish call's partner. A blank one is added when there is none.
    std::shared_ptr<UserFriendInfo> GetCallFriendInfo();
    // No stamp shows a change of partner, and the server does not tell it again.
    void SaveCallFriendInfo();

private:
    CachedRecord<UserAllFriendInfo> mFriendInfos;
};

}  // namespace marlune
