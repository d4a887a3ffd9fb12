// The store of the day's rewarded-ad counters. Every save writes it, whatever its stamps.
#pragma once

#include "data/player/CachedRecord.h"

namespace marlune {

struct UserAdInfo {
    static constexpr std::string_view kTypeName = "UserAdInfo";

    AllEnum::AdTypeTime adTypeTime{};
    int CurTime = 0;  // watched today
    int MaxTime = 0;
    DateTime date{};  // the day on which the counts arrived
    std::string LastModifyTime;

    void ListFields(FieldList& fields);
};

struct UserAllAdInfo {
    static constexpr std::string_view kTypeName = "UserAllAdInfo";

    SharedList<UserAdInfo> userAdInfoList;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    void ListFields(FieldList& fields);
};

class UserAllAdData {
public:
    std::shared_ptr<UserAllAdInfo> GetUserAllAdInfo();
    std::shared_ptr<UserAllAdInfo> ReadAllUserAdInfo() const;
    void SaveAllUserAdInfo();
    void UpdateUserAllAdInfo(std::shared_ptr<UserAllAdInfo> record);

    std::shared_ptr<UserAdInfo> GetUserAdInfo(AllEnum::AdTypeTime adTypeTime) const;

private:
    CachedRecord<UserAllAdInfo> userAllAdInfo;
};

}  // namespace marlune
