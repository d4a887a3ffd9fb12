/*
 * Keeps the mailbox in one cached record, from which a single mail is found by its id. The record
 * is loaded through GetUserAllMailInfo or handed in whole, and saved by a separate call.
 */
#include "data/player/UserAllMailData.h"

#include "data/storage/RecordFields.h"

namespace marlune {

void UserMailInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, MailId, Time, Title, From, Info, MailIsCheck, RewardIsReceive, ExpiredDate, AnnexList,
                   LastModifyTime, LastLoadInfoTime);
}

// The names are given by hand because they differ from the members' own. Keep them as they are: a
// file already written with these names would not match others.
void UserAllMailInfo::ListFields(FieldList& fields) {
    // This file alone spells its members with a small first letter.
    fields.Add("userMailInfoList", UserMailInfoList);
    fields.Add("lastModifyTime", LastModifyTime);
    fields.Add("lastLoadInfoTime", LastLoadInfoTime);
}

std::shared_ptr<UserAllMailInfo> UserAllMailData::GetUserAllMailInfo() {
    return m_UserAllMailInfo.Get([this] { return ReadUserAllMailInfo(); });
}

std::shared_ptr<UserAllMailInfo> UserAllMailData::ReadUserAllMailInfo() const {
    return m_UserAllMailInfo.ReadStamped();
}

void UserAllMailData::SaveUserAllMailInfo() {
    m_UserAllMailInfo.SaveIfChanged("用户邮件信息  ");
}

void UserAllMailData::UpdateUserAllMailInfo(std::shared_ptr<UserAllMailInfo> record) {
    m_UserAllMailInfo.Hold(std::move(record));
}

std::shared_ptr<UserMailInfo> UserAllMailData::GetUserMailInfo(int mailId) const {
    return m_UserAllMailInfo.Find(&UserAllMailInfo::UserMailInfoList, &UserMailInfo::MailId, mailId);
}

}  // namespace marlune
