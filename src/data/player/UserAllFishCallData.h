// The store of fish calls, in which one of the player's fish and a partner's bring a new one after a wait.
#pragma once

#include "data/player/CachedRecord.h"

namespace marlune {

struct UserFishCallInfo {
    static constexpr std::string_view kTypeName = "UserFishCallInfo";

    int SoleId = 0;
    AllEnum::FishCallType FishCallType{};
    std::string FinishTime;
    int RewardId = 0;  // the kind of fish that comes
    int CallingFishSoleId = 0;
    bool RewardIsReceive = false;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    void ListFields(FieldList& fields);
};

struct UserAllFishCallInfo {
    static constexpr std::string_view kTypeName = "UserAllFishCallInfo";

    SharedList<UserFishCallInfo> UserFishCallInfoList;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    void ListFields(FieldList& fields);
};

class UserAllFishCallData {
public:
    std::shared_ptr<UserAllFishCallInfo> GetUserAllFishCallInfo();
    std::shared_ptr<UserAllFishCallInfo> ReadUserAllFishCallInfo() const;
    void SaveUserAllFishCallInfo();
    void UpdateUserFishCallInfo(std::shared_ptr<UserAllFishCallInfo> record);

    std::shared_ptr<UserFishCallInfo> GetUserFishCallInfo(int soleId) const;

private:
    CachedRecord<UserAllFishCallInfo> userAllFishCallInfo;
};

}  // namespace marlune
