/*
 * Builds the player's tank when the scene is created and passes later scene callbacks on to the
 * accessory manager. The wanted id comes from the blackboard, ChooseTank turns it into a record,
 * and the fish component and the accessory manager are given that same record. The fish component
 * gets no forwarded callbacks, because it sits in the scene and receives its own. If the player
 * has no tank, building stops early, yet the screens and the music still start.
 */
#include "fishworld/tanks/FishTankSceneManager.h"

#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/log/QXDebug.h"
#include "data/player/UserDataRoot.h"
#include "fishworld/FishWorldWiring.h"
#include "fishworld/tanks/FTFishManger.h"
#include "fishworld/tanks/TankModels.h"

namespace marlune {
namespace {

constexpr int kFirstVisitGuide = 52;

}  // namespace

void FishTankSceneManager::OnCreated() {
    m_CurFishTankID = PlayerprefsMg::Require(PlayerprefsStr::INTO_FISH_TANK_INFO).OpenFishTankId;
    QXDebug::Log("进入鱼缸：" + std::to_string(m_CurFishTankID));
    const std::shared_ptr<UserFishTankInfo> tank = ChooseTank();
    if (!tank) {
        QXDebug::Error("不存在当前鱼缸信息：" + std::to_string(m_CurFishTankID));
        // Leaves m_FTAccManager null, which is why the later callbacks test it first.
        return;
    }
    m_TF_AccRoot = Object().Child(TankModels::kAccessoryRoot);
    m_FTFishManger = Object().Child(TankModels::kFishRoot).GetOrAddComponent<FTFishManger>();
    m_FTAccManager = std::make_unique<FTAccessoryManager>(tank, *m_TF_AccRoot);
    // Both managers exist before either is initialised, and OnInit is what starts each of them on
    // the chosen tank.
    m_FTFishManger->OnInit(tank);
    m_FTAccManager->OnInit();
}

void FishTankSceneManager::OnActivated() {
    OpenFishTankUI();
    if (m_FTAccManager) {
        m_FTAccManager->OnActivated();
    }
}

void FishTankSceneManager::OnStarted() {
    PostToClient(GameMessageDefine::Close_Loading_Process_View_Msg);
    AudioManager::Instance().PlayBGMAudio(AudioBgmResType::ABRT_GS_FISHTANKSCENE, m_CurFishTankID);
    // The guide hook may be unset, in which case the scene starts without it.
    if (FishWorldWiring::guideJudge) {
        FishWorldWiring::guideJudge({kFirstVisitGuide});
    }
}

void FishTankSceneManager::OnDeactivated() {
    if (m_FTAccManager) {
        m_FTAccManager->OnDeactivated();
    }
}

void FishTankSceneManager::OnDestroyed() {
    if (m_FTAccManager) {
        m_FTAccManager->OnDestroyed();
    }
}

// An id that the player does not own shows the first tank.
std::shared_ptr<UserFishTankInfo> FishTankSceneManager::ChooseTank() const {
    const auto tanks = UserDataRoot::Instance().GetUserAllFishTankData().GetUserAllFishTankInfo();
    if (!tanks || tanks->FishTankInfoList.empty()) {
        return nullptr;
    }
    const auto named = UserAllFishTankData::FindUserFishTankInfo(m_CurFishTankID, tanks);
    // With tanks 3 and 5 in the list and 9 asked for, the lookup finds nothing and tank 3 is
    // returned. Calling front() relies on the check for an empty list above.
    return named ? named : tanks->FishTankInfoList.front();
}

void FishTankSceneManager::OpenFishTankUI() {
    m_FishTankMainview.Show();
    PostToClient(GameMessageDefine::Open_Common_Wealth_View_Msg);
}

}  // namespace marlune
