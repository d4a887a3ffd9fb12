// The store of other players: friends, applicants, search results and the fish call's partner, all in one list.
#pragma once

#include "data/player/CachedRecord.h"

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

    SharedList<UserFriendInfo> FriendInfoList;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    // The first entry with that id, of any kind but the call partner's, or null. The partner may be a friend or an
    // applicant as well, in an entry of its own.
    std::shared_ptr<UserFriendInfo> FindPlayer(int userId) const;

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
