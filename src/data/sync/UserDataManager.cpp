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

std::shared_ptr<UserLevelInfo> UserDataManager::TryGetUserLevelInfo(int levelId) const {
    return FindRecord(m_UserAllLevelInfo->UserLevelInfoList, &UserLevelInfo::LevelId, levelId);
}

std::shared_ptr<UserFishInfo> UserDataManager::TryGetUserFishInfo(int fishSoleId, const UserFishTankInfo& tank) {
    return FindRecord(tank.UserFishInfoList, &UserFishInfo::FishSoleId, fishSoleId);
}

std::shared_ptr<UserAccessoryInfo> UserDataManager::TryGetUserAccessoryInfo(int accessorySoleId,
                                                                            const UserFishTankInfo& tank) {
    return FindRecord(tank.UserAccInfoList, &UserAccessoryInfo::AccessorySoleId, accessorySoleId);
}

std::shared_ptr<UserPropInfo> UserDataManager::TryGetUserPropInfo(int propSoleId) const {
    return FindRecord(m_UserAllPropInfo->UserPropInfoList, &UserPropInfo::PropSoleId, propSoleId);
}

std::shared_ptr<UserShopItemInfo> UserDataManager::TryGetUserShopItemInfo(int shopId) const {
    return FindRecord(m_UserAllShopInfo->UserShopItemInfoList, &UserShopItemInfo::ShopId, shopId);
}

std::shared_ptr<UserShopPackageInfo> UserDataManager::TryGetUserShopPackageInfo(int shopId) const {
    return FindRecord(m_UserAllShopInfo->UserShopPackageInfoList, &UserShopPackageInfo::ShopId, shopId);
}

std::shared_ptr<UserStoryInfo> UserDataManager::TryGetUserStoryInfo(int storyId) const {
    return FindRecord(m_UserAllDiaryInfo->UserStoryInfoList, &UserStoryInfo::StoryId, storyId);
}

std::shared_ptr<UserCollectionInfo> UserDataManager::TryGetUserCollectionInfo(int collectionId) const {
    return FindRecord(m_UserAllDiaryInfo->UserCollectionInfoList, &UserCollectionInfo::CollectionId, collectionId);
}

std::shared_ptr<UserAchievementInfo> UserDataManager::TryGetUserAchievementInfo(int achievementId) const {
    return FindRecord(m_UserAllDiaryInfo->UserAchievementInfoList, &UserAchievementInfo::AchievementId, achievementId);
}

std::shared_ptr<UserFriendInfo> UserDataManager::TryGetUserFriendInfo(int friend_id) const {
    return m_UserAllFriendInfo->FindPlayer(friend_id);
}

std::shared_ptr<UserMailInfo> UserDataManager::TryGetUserMailInfo(int mailId) const {
    return FindRecord(m_UserAllMailInfo->UserMailInfoList, &UserMailInfo::MailId, mailId);
}

std::shared_ptr<UserBattleFishInfo> UserDataManager::TryGetUserBattleFishInfo(
    AllEnum::FishBattlePositionType position) const {
    return FindRecord(m_UserAllBattleFishInfo->BattleFishInfoList, &UserBattleFishInfo::BattlePosType, position);
}

std::shared_ptr<UserFishCallInfo> UserDataManager::TryGetUserFishCallInfo(int soleId) const {
    return FindRecord(m_UserAllFishCallInfo->UserFishCallInfoList, &UserFishCallInfo::SoleId, soleId);
}

std::shared_ptr<UserAdInfo> UserDataManager::TryGetUserAdInfo(AllEnum::AdTypeTime type) const {
    return FindRecord(m_UserAllAdInfo->userAdInfoList, &UserAdInfo::adTypeTime, type);
}

}  // namespace marlune
