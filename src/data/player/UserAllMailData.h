// The store of the mailbox.
#pragma once

#include "data/player/CachedRecord.h"
#include "data/tables/ShowItemInfo.h"

namespace marlune {

struct UserMailInfo {
    static constexpr std::string_view kTypeName = "UserMailInfo";

    int MailId = 0;
    std::string Time;
    std::string Title;
    std::string From;
    std::string Info;
    bool MailIsCheck = false;  // read
    bool RewardIsReceive = false;
    std::string ExpiredDate;
    std::vector<ShowItemInfo> AnnexList;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    void ListFields(FieldList& fields);
};

struct UserAllMailInfo {
    static constexpr std::string_view kTypeName = "UserAllMailInfo";
    // As many as the server reads the stamps of when the mailbox opens: a mail beyond could not be told back.
    static constexpr std::size_t kMostMails = 1024;

    SharedList<UserMailInfo> UserMailInfoList;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    void ListFields(FieldList& fields);
};

class UserAllMailData {
public:
    std::shared_ptr<UserAllMailInfo> GetUserAllMailInfo();
    std::shared_ptr<UserAllMailInfo> ReadUserAllMailInfo() const;
    void SaveUserAllMailInfo();
    void UpdateUserAllMailInfo(std::shared_ptr<UserAllMailInfo> record);

    std::shared_ptr<UserMailInfo> GetUserMailInfo(int mailId) const;

private:
    CachedRecord<UserAllMailInfo> m_UserAllMailInfo;
};

}  // namespace marlune
