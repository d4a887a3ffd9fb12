#include "data/player/UserData.h"

#include "data/storage/ProtectedText.h"
#include "engine/base/Log.h"

namespace marlune {
namespace {

struct Credential {
    std::string_view label;
    std::string UserInfo::*field;
};

// The master server hands the account to whoever shows its device id, so that is a secret too.
constexpr Credential kCredentials[] = {
    {"PassportId", &UserInfo::PassportId}, {"Password", &UserInfo::Password}, {"DeviceID", &UserInfo::DeviceID}};

UserInfo WithProtectedCredentials(UserInfo user) {
    for (const Credential& credential : kCredentials) {
        user.*credential.field = ProtectText(user.*credential.field, credential.label);
    }
    return user;
}

bool RestoreCredentials(UserInfo& user) {
    for (const Credential& credential : kCredentials) {
        const std::optional<std::string> clear = RestoreText(user.*credential.field, credential.label);
        if (!clear) {
            return false;
        }
        user.*credential.field = *clear;
    }
    return true;
}

// A first login fills the device id in again and finds the account by it.
void ForgetCredentials(UserInfo& user) {
    for (const Credential& credential : kCredentials) {
        (user.*credential.field).clear();
    }
    user.IsFirstLogin = true;
}

}  // namespace

std::shared_ptr<UserInfo> UserData::GetUserInfo() {
    return m_UserInfo.Get([this] { return ReadUserInfo(); });
}

void UserData::UpdateUserInfo(std::shared_ptr<UserInfo> record) {
    m_UserInfo.Hold(std::move(record));
    m_UserInfo.MarkChanged();
    if (const std::shared_ptr<UserInfo>& held = m_UserInfo.Held()) {
        held->LastModifyTime = std::to_string(SplitDate(LocalClock::Now()).millisecond);
    }
}

std::shared_ptr<UserInfo> UserData::ReadUserInfo() const {
    const std::shared_ptr<UserInfo> user = m_UserInfo.ReadStamped();
    if (user && !RestoreCredentials(*user)) {
        Console::Warning("The stored account cannot be restored; the next login asks for it by device.");
        ForgetCredentials(*user);
    }
    return user;
}

void UserData::SaveUserInfo() {
    if (m_UserInfo.BeginSave("用户信息  ")) {
        Guarded("saving the player record",
                [this] { m_UserInfo.WriteFile(WithProtectedCredentials(*m_UserInfo.Held())); });
    }
}

}  // namespace marlune
