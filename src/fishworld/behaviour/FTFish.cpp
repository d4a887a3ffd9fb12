/*
 * Binds a fish's lifetime callbacks to its state machine and its steering. OnCreated fetches the
 * steering that OnInit then configures, so OnInit needs it to have run. The state machine exists
 * only from OnStarted on, and OnStarted also sets the fish swimming.
 */
#include "fishworld/behaviour/FTFish.h"

#include "data/player/UserFishInfo.h"
#include "engine/base/Time.h"
#include "fishworld/tanks/FTFishInteractCtrl.h"

namespace marlune {

void FTFish::OnInit(std::shared_ptr<FAIConfig> settings, std::shared_ptr<UserFishInfo> userFishInfo,
                    std::shared_ptr<BorderRange> borderRange) {
    m_UserFishInfo = std::move(userFishInfo);
    FishBorderRange = std::move(borderRange);
    m_FMovementCtrl->Oninit(std::move(settings), m_UserFishInfo->SwimSpeed, FishBorderRange);
}

void FTFish::StartMovement() {
    // Before OnStarted there is no state machine to tell, so an early call only frees the
    // steering.
    if (m_FTFishStateControl) {
        m_FTFishStateControl->StartSwing();
    }
    m_FMovementCtrl->SetCanMove(true);
}

void FTFish::OnCreated() {
    m_FTFishInteractCtrl = Object().GetOrAddComponent<FTFishInteractCtrl>();
    m_FMovementCtrl = Object().GetOrAddComponent<FMovementCtrl>();
}

void FTFish::OnStarted() {
    m_FTFishStateControl = std::make_unique<FTFishStateControl>(*this);
    StartMovement();
}

void FTFish::OnFrame() {
    m_FTFishStateControl->OnUpdate(Time::DeltaTime());
}

void FTFish::OnDestroyed() {
    if (m_FTFishStateControl) {
        m_FTFishStateControl->Destroy();
    }
}

}  // namespace marlune
