#include "data/player/UserDataRoot.h"

namespace marlune {

void UserDataRoot::SaveUserAllData() {
    m_UserData.SaveUserInfo();
    m_UserAllFishTankData.SaveAllFishTankInfo();
    m_UserAllLevelData.SaveAllLevelInfo();
    m_UserAllPropData.SaveAllPropInfo();
    m_UserAllShopItemData.SaveUserAllShopItemInfo();
    m_UserAllDiaryData.SaveUserAllDiaryInfo();
    m_UserAllFriendsData.SaveAllFriendInfo();
    m_UserGuideData.SaveUserGuideInfo();
    m_UserAllMailData.SaveUserAllMailInfo();
    m_UserAllBattleFishData.SaveUserAllBattleFishInfo();
    m_UserAllFishCallData.SaveUserAllFishCallInfo();
    m_UserAdAllData.SaveAllUserAdInfo();
    m_MacineConfigData.SaveMacineConfigInfo();
}

}  // namespace marlune
