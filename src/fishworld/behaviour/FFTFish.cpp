/*
 * Drives a friend's fish from the component callbacks. The base class builds a mover at the start,
 * updates it each frame and destroys it at the end; FFTFish adds a state control around it. Both
 * helpers are checked before each use, so calls to StartMovement or StopMovement before the start
 * do nothing.
 */
#include "fishworld/behaviour/FFTFish.h"

#include "engine/base/Time.h"

namespace marlune {

void FriendFishTankFish::OnStarted() {
    // Both are needed to build the mover. Setting them after the start has no effect, as this runs
    // once.
    if (FishBorderRange && m_UserFishInfo) {
        m_FishMoveMentControl = std::make_unique<MoveMentControl>(FishBorderRange, Object(), *m_UserFishInfo);
        m_FishMoveMentControl->StartMovement();
    }
}

void FriendFishTankFish::OnFrame() {
    if (m_FishMoveMentControl) {
        m_FishMoveMentControl->OnUpdate(Time::DeltaTime());
    }
}

void FriendFishTankFish::OnDestroyed() {
    if (m_FishMoveMentControl) {
        m_FishMoveMentControl->Destroy();
    }
}

void FFTFish::StartMovement() {
    if (m_FishMoveMentControl) {
        m_FishMoveMentControl->StartMovement();
    }
    if (m_FFTFishStateControl) {
        m_FFTFishStateControl->StartSwing();
    }
}

void FFTFish::StopMovement() {
    if (m_FishMoveMentControl) {
        m_FishMoveMentControl->StopMovement();
    }
}

void FFTFish::OnStarted() {
    FriendFishTankFish::OnStarted();
    m_FFTFishStateControl = std::make_unique<FFTFishStateControl>(*this);
    // Comes after the state control is made, because the swing starts only if there is one.
    StartMovement();
}

void FFTFish::OnFrame() {
    if (m_FFTFishStateControl) {
        m_FFTFishStateControl->OnUpdate(Time::DeltaTime());
    }
    FriendFishTankFish::OnFrame();
}

void FFTFish::OnDestroyed() {
    // The state control goes first, while the mover is still there.
    if (m_FFTFishStateControl) {
        m_FFTFishStateControl->Destroy();
    }
    FriendFishTankFish::OnDestroyed();
}

}  // namespace marlune
