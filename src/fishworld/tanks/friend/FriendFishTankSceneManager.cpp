/*
 * Runs a visit to a friend's tank from a stored snapshot. OnCreated reads the friend's id, fetches
 * the snapshot, makes the two managers and lets them build, while UpdateFriendFishTank later hands
 * them a fresh snapshot. A non-null userFriendFishTankInfo also tells the other methods that the
 * managers exist.
 */
#include "fishworld/tanks/friend/FriendFishTankSceneManager.h"

#include <fmt/format.h>

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/log/QXDebug.h"
#include "data/player/UserDataRoot.h"
#include "fishworld/tanks/CameraParamLoad.h"
#include "fishworld/tanks/TankModels.h"

namespace marlune {

void FriendFishTankSceneManager::UpdateFriendFishTank() {
    const auto snapshot = ReadSnapshot();
    // A missing new snapshot leaves the present fish and accessories standing. The second test
    // guards the managers, which are empty optionals if the scene was entered without a snapshot.
    if (snapshot && userFriendFishTankInfo) {
        userFriendFishTankInfo = snapshot;
        m_FriendFishTankFishManager->OnUpdate(snapshot);
        m_FriendFishTankAccessoryManager->OnUpdate(snapshot);
    }
}

void FriendFishTankSceneManager::OnCreated() {
    // Must come before ReadSnapshot, which looks the snapshot up by this id.
    userId = PlayerprefsMg::Require(PlayerprefsStr::OPEN_FRIEND_FISH_TANK_INFO).UserId;
    const auto snapshot = ReadSnapshot();
    if (!snapshot) {
        QXDebug::Error(fmt::format("不存在用户id：{}的好友鱼缸信息", userId));
        return;
    }
    QXDebug::Log(fmt::format("进入{}号好友鱼缸", userId));
    transform_FishRoot = Object().Child(TankModels::kFishRoot);
    transform_AccessoryRoot = Object().Child(TankModels::kAccessoryRoot);
    m_FriendFishTankFishManager.emplace(snapshot, *transform_FishRoot);
    m_FriendFishTankAccessoryManager.emplace(snapshot, *transform_AccessoryRoot);
    // Set only after both managers have been made, since other methods take it as proof that they
    // can be used.
    userFriendFishTankInfo = snapshot;
    TankModels::LoadFishTankBG(snapshot->FishTankID, Object());
    m_FriendFishTankFishManager->OnInit();
    m_FriendFishTankAccessoryManager->OnInit();
}

void FriendFishTankSceneManager::OnActivated() {
    // Opened before the check, so that a visitor also gets the view when there is no tank to show.
    OpenFishTankUI();
    if (userFriendFishTankInfo) {
        World::FindComponent<CameraParamLoad>()->SetCameaParam(userFriendFishTankInfo->FishTankID);
    }
}

void FriendFishTankSceneManager::OnStarted() {
    PostToClient(GameMessageDefine::Close_Loading_Process_View_Msg);
}

void FriendFishTankSceneManager::OnDestroyed() {
    // Without this test, a scene that had no snapshot would dereference empty optionals here.
    if (userFriendFishTankInfo) {
        m_FriendFishTankFishManager->OnDestroyed();
        m_FriendFishTankAccessoryManager->OnDestroyed();
    }
}

std::shared_ptr<UserFriendFishTankInfo> FriendFishTankSceneManager::ReadSnapshot() const {
    return UserDataRoot::Instance().GetFriendFishTankInfoData().GetUserFriendFishTankInfo(userId);
}

}  // namespace marlune
