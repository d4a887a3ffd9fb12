/*
 * Ties the player's records to the life of the component: loaded on creation, open to messages
 * while it is active, saved at the end. LoadUserAllData takes shared pointers from the stores, so
 * a merge made through them changes the stores' own objects. It has to run first, because the
 * lookups and merges follow those pointers. ForgetOtherAccount then compares the user id noted at
 * load with the current one.
 */
#include "data/sync/UserDataManager.h"

#include "core/GameConfig.h"
#include "data/sync/UserDataReceiver.h"
#include "engine/device/Device.h"
#include "engine/device/Display.h"

namespace marlune {
namespace {

constexpr int kDesktopMobileType = 3;

void FillDeviceFields(UserInfo& user) {
    user.MobileType = kDesktopMobileType;
    user.GameType = GameConfig::GameType;
    user.UserOrigin = GameConfig::UserOrigin;
    user.RetailId = "Test";
    user.GameVersion = GameConfig::GameVersion;
    user.DeviceID = Device::UniqueId();
}

// In place, because the stores and the screens hold these records too.
template <class... Records>
void ResetRecords(Records&... records) {
    ((records = Records()), ...);
}

}  // namespace

void UserDataManager::LoadUserAllData() {
    UserDataRoot& stores = UserDataRoot::Instance();
    m_UserInfo = stores.GetUserData().GetUserInfo();
    m_UserAllFishTankInfo = stores.GetUserAllFishTankData().GetUserAllFishTankInfo();
    m_UserAllLevelInfo = stores.GetUserAllLevelData().GetUserAllLevelInfo();
    m_UserAllPropInfo = stores.GetUserAllPropData().GetUserAllPropInfo();
    m_UserAllShopInfo = stores.GetUserAllShopItemData().GetUserAllShopItemInfo();
    m_UserAllDiaryInfo = stores.GetUserAllDiaryData().GetUserAllDiaryInfo();
    m_UserAllFriendInfo = stores.GetUserAllFriendsData().GetAllFriendInfo();
    m_UserAllMailInfo = stores.GetUserAllMailData().GetUserAllMailInfo();
    m_UserGuideInfo = stores.GetUserGuideData().GetUserGuideInfo();
    m_UserAllBattleFishInfo = stores.GetUserAllBattleFishData().GetUserAllBattleFishInfo();
    m_UserAllFishCallInfo = stores.GetUserAllFishCallData().GetUserAllFishCallInfo();
    m_UserAllAdInfo = stores.GetUserAllAdData().GetUserAllAdInfo();
    // A copy, because the id in the shared m_UserInfo may change later, and ForgetOtherAccount
    // needs the old one to compare.
    m_CachedUserId = m_UserInfo->UserId;

    if (m_UserInfo->IsFirstLogin) {
        FillDeviceFields(*m_UserInfo);
    }
    m_UserInfo->ScreenWidth = Display::Width();
    m_UserInfo->ScreenHeight = Display::Height();
    stores.GetUserData().UpdateUserInfo(m_UserInfo);
}

void UserDataManager::OnActivated() {
    m_Binding.Bind<BindProcesser>(*this);
}

void UserDataManager::OnDestroyed() {
    UserDataRoot::Instance().SaveUserAllData();
}

// Leaves m_UserInfo alone, as it holds the id to compare with. If A was noted and the user is now
// B, the other records are emptied; an empty noted id empties nothing unless m_HasRegistered is
// set. Afterwards B is noted and the flag is down, so a second call keeps what was merged in
// between.
void UserDataManager::ForgetOtherAccount() {
    const bool isOtherUser = !m_CachedUserId.empty() && m_CachedUserId != m_UserInfo->UserId;
    if (m_HasRegistered || isOtherUser) {
        ResetRecords(*m_UserAllFishTankInfo, *m_UserAllLevelInfo, *m_UserAllPropInfo, *m_UserAllShopInfo,
                     *m_UserAllDiaryInfo, *m_UserAllFriendInfo, *m_UserAllMailInfo, *m_UserGuideInfo,
                     *m_UserAllBattleFishInfo, *m_UserAllFishCallInfo, *m_UserAllAdInfo);
    }
    m_HasRegistered = false;
    m_CachedUserId = m_UserInfo->UserId;
}

std::shared_ptr<UserFishTankInfo> UserDataManager::TryGetUserFishTankInfo(int fishTankId) const {
    return FindRecord(m_UserAllFishTankInfo->FishTankInfoList, &UserFishTankInfo::FishTankID, fishTankId);
}

}  // namespace marlune
