// The fish of a friend's tank, which swim on their own with the simpler mover. Give one its record and its range
// before its first frame.
#pragma once

#include "fishworld/behaviour/FishStateControl.h"
#include "fishworld/behaviour/MoveMentControl.h"

namespace marlune {

// Only swims; it has no state machine and plays no clip.
class FriendFishTankFish : public Component {
public:
    std::shared_ptr<UserFishInfo> m_UserFishInfo;
    std::shared_ptr<BorderRange> FishBorderRange;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    // Null for a fish that was given no range.
    std::unique_ptr<MoveMentControl> m_FishMoveMentControl;
};

class FFTFish : public FriendFishTankFish {
public:
    void StartMovement();
    void StopMovement();

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    std::unique_ptr<FFTFishStateControl> m_FFTFishStateControl;
};

}  // namespace marlune
