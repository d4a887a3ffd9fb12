// A fish of the player's own tank. It ties its state machine to its steering, which the tank's flock pass steps.
#pragma once

#include "fishworld/behaviour/FMovementCtrl.h"
#include "fishworld/behaviour/FishStateControl.h"

namespace marlune {

struct UserFishInfo;
class FTFishInteractCtrl;

class FTFish : public Component {
public:
    // Leaves the fish stopped. A new one starts by itself in its first frame.
    void OnInit(std::shared_ptr<FAIConfig> settings, std::shared_ptr<UserFishInfo> userFishInfo,
                std::shared_ptr<BorderRange> borderRange);
    void StartMovement();
    void StopMovement() { m_FMovementCtrl->SetCanMove(false); }

    bool HasHadFirstFrame() const { return m_FTFishStateControl != nullptr; }
    FMovementCtrl& FMoveCtrl() const { return *m_FMovementCtrl; }

    std::shared_ptr<UserFishInfo> m_UserFishInfo;
    std::shared_ptr<BorderRange> FishBorderRange;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    std::unique_ptr<FTFishStateControl> m_FTFishStateControl;
    // What lets the player drag the fish.
    Ref<FTFishInteractCtrl> m_FTFishInteractCtrl;
    Ref<FMovementCtrl> m_FMovementCtrl;
};

}  // namespace marlune
