// The store of the player's own record. The fields that open the account are clear in memory and protected in the file.
// UpdateUserInfo gives the record a local stamp, and from then on every save writes it.
#pragma once

#include "data/player/CachedRecord.h"
#include "data/player/UserInfo.h"

namespace marlune {

class UserData {
public:
    std::shared_ptr<UserInfo> GetUserInfo();
    std::shared_ptr<UserInfo> ReadUserInfo() const;
    void SaveUserInfo();
    void UpdateUserInfo(std::shared_ptr<UserInfo> record);

private:
    CachedRecord<UserInfo> m_UserInfo;
};

}  // namespace marlune
