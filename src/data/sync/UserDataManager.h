// Keeps the player's cached records in step with the server. It loads them when it is made, merges every reply and
// push that carries player data while it is active, and saves them when it ends. It belongs on the persistent root,
// from before the login. Nothing asks it for anything: screens read the stores and listen for its events.
#pragma once

#include "core/SingletonComponent.h"
#include "core/bus/Receiver.h"
#include "data/player/UserDataRoot.h"

namespace marlune {

class UserDataManager : public SingletonComponent<UserDataManager> {
public:
    void LoadUserAllData();

protected:
    void OnCreated() override { LoadUserAllData(); }
    void OnActivated() override;
    void OnDeactivated() override { m_Binding.Unbind(); }
    void OnDestroyed() override;

private:
    struct BindProcesser;

    // A sync never removes a record, so what another account left in the cache has to go before it.
    void ForgetOtherAccount();

    // The first tank of that kind, or null. The merges of the other lists find their records through an index.
    std::shared_ptr<UserFishTankInfo> TryGetUserFishTankInfo(int fishTankId) const;

    // The very records that the stores hold.
    std::shared_ptr<UserInfo> m_UserInfo;
    std::shared_ptr<UserAllFishTankInfo> m_UserAllFishTankInfo;
    std::shared_ptr<UserAllLevelInfo> m_UserAllLevelInfo;
    std::shared_ptr<UserAllPropInfo> m_UserAllPropInfo;
    std::shared_ptr<UserAllShopItemInfo> m_UserAllShopInfo;
    std::shared_ptr<UserAllDiaryInfo> m_UserAllDiaryInfo;
    std::shared_ptr<UserAllFriendInfo> m_UserAllFriendInfo;
    std::shared_ptr<UserAllMailInfo> m_UserAllMailInfo;
    std::shared_ptr<UserGuideInfo> m_UserGuideInfo;
    std::shared_ptr<UserAllBattleFishInfo> m_UserAllBattleFishInfo;
    std::shared_ptr<UserAllFishCallInfo> m_UserAllFishCallInfo;
    std::shared_ptr<UserAllAdInfo> m_UserAllAdInfo;

    // Whose records they are; empty when the cache did not say.
    std::string m_CachedUserId;
    bool m_HasRegistered = false;
    MessageBinding m_Binding;
};

}  // namespace marlune
