// The player's data, one store for each category: UserDataRoot::Instance().GetUserData().GetUserInfo(). Main thread
// only.
//
// A store has four operations on its root record. Get gives the held record, else the cache file's, else a fresh one,
// and never null. Read gives the file's record without holding it. Save writes the held record if it has changed.
// Update holds another. A store's lookups give the first match, and null when there is none or before Get has run.
#pragma once

#include "core/Singleton.h"
#include "data/player/MacineConfigData.h"
#include "data/player/UserAllAdData.h"
#include "data/player/UserAllBattleFishData.h"
#include "data/player/UserAllDiaryData.h"
#include "data/player/UserAllFishCallData.h"
#include "data/player/UserAllFishTankData.h"
#include "data/player/UserAllFriendsData.h"
#include "data/player/UserAllLevelData.h"
#include "data/player/UserAllMailData.h"
#include "data/player/UserAllPropData.h"
#include "data/player/UserAllShopItemData.h"
#include "data/player/UserData.h"
#include "data/player/UserFriendFishTankInfoData.h"
#include "data/player/UserGuideData.h"

namespace marlune {

class UserDataRoot : public Singleton<UserDataRoot> {
public:
    UserData& GetUserData() { return m_UserData; }
    UserAllFishTankData& GetUserAllFishTankData() { return m_UserAllFishTankData; }
    UserAllLevelData& GetUserAllLevelData() { return m_UserAllLevelData; }
    UserAllPropData& GetUserAllPropData() { return m_UserAllPropData; }
    UserAllShopItemData& GetUserAllShopItemData() { return m_UserAllShopItemData; }
    UserAllDiaryData& GetUserAllDiaryData() { return m_UserAllDiaryData; }
    UserAllFriendsData& GetUserAllFriendsData() { return m_UserAllFriendsData; }
    UserFriendFishTankInfoData& GetFriendFishTankInfoData() { return m_UserFriendFishTankInfoData; }
    UserGuideData& GetUserGuideData() { return m_UserGuideData; }
    UserAllMailData& GetUserAllMailData() { return m_UserAllMailData; }
    UserAllBattleFishData& GetUserAllBattleFishData() { return m_UserAllBattleFishData; }
    UserAllFishCallData& GetUserAllFishCallData() { return m_UserAllFishCallData; }
    UserAllAdData& GetUserAllAdData() { return m_UserAdAllData; }
    MacineConfigData& GetMacineConfigData() { return m_MacineConfigData; }

    // Saves every store that holds a record, but for the friends' tanks, which are written as they arrive.
    void SaveUserAllData();

private:
    UserData m_UserData;
    UserAllFishTankData m_UserAllFishTankData;
    UserAllLevelData m_UserAllLevelData;
    UserAllPropData m_UserAllPropData;
    UserAllShopItemData m_UserAllShopItemData;
    UserAllDiaryData m_UserAllDiaryData;
    UserAllFriendsData m_UserAllFriendsData;
    UserFriendFishTankInfoData m_UserFriendFishTankInfoData;
    UserGuideData m_UserGuideData;
    UserAllMailData m_UserAllMailData;
    UserAllBattleFishData m_UserAllBattleFishData;
    UserAllFishCallData m_UserAllFishCallData;
    UserAllAdData m_UserAdAllData;
    MacineConfigData m_MacineConfigData;
};

}  // namespace marlune
