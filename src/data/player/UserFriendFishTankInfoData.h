// Snapshots of friends' tanks: a file for each friend, and the latest one asked for in memory.
#pragma once

#include "data/player/SharedList.h"
#include "data/player/UserAccessoryInfo.h"
#include "data/player/UserFishInfo.h"

namespace marlune {

struct UserFriendFishTankInfo {
    static constexpr std::string_view kTypeName = "UserFriendFishTankInfo";

    int UserId = 0;
    std::string FriendName;
    SharedList<UserFishInfo> UserFishInfoList;
    SharedList<UserAccessoryInfo> UserAccessoryInfoList;
    int ContainMaxFish = 0;
    int CurrContainFish = 0;
    int ContainMaxAcc = 0;
    int CurrContainAcc = 0;
    int FishTankID = 0;
    int FishTankSoleId = 0;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    void ListFields(FieldList& fields);
};

class UserFriendFishTankInfoData {
public:
    // Null when that friend has no snapshot.
    std::shared_ptr<UserFriendFishTankInfo> GetUserFriendFishTankInfo(int userId);
    std::shared_ptr<UserFriendFishTankInfo> ReadUserFriendFishTankInfo(int userId) const;
    // Holds the snapshot and writes it at once.
    void SaveUserFriendFishTankInfo(std::shared_ptr<UserFriendFishTankInfo> userFriendFishTankInfo);

private:
    std::shared_ptr<UserFriendFishTankInfo> m_UserFriendFishTankInfo;
};

}  // namespace marlune
