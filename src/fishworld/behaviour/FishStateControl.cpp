/*
 * Takes a fish from Idle to Swimming and passes the change on to the fish. The raised start flag
 * opens the transition, which names the clip; entering Swimming plays that clip and calls
 * StartFish, and leaving it calls SwimOnExit. The two subclasses differ only in the kind of fish
 * they start and stop.
 */
#include "fishworld/behaviour/FishStateControl.h"

#include "engine/animation/ClipPlayer.h"
#include "fishworld/behaviour/FFTFish.h"
#include "fishworld/behaviour/FTFish.h"

namespace marlune {

FishStateControl::FishStateControl(const SceneObject& fishObject)
    : m_FishAmin(fishObject.GetComponentInChildren<ClipPlayer>()) {
    InitState();
}

void FishStateControl::InitState() {
    const auto idle = std::make_shared<FSM::State>("Idle");
    const auto swimming = std::make_shared<FSM::State>("Swimming");
    m_FishStateMachime = std::make_unique<FSM::StateMachine>("FishStateMachime", idle);
    m_FishStateMachime->AddState(swimming);
    m_FishStateMachime->AddState(std::make_shared<FSM::State>("Avoid"));

    const auto start = std::make_shared<FSM::Transition>("IdleToSwimming", idle, swimming);
    start->OnCheck.emplace_back([this] { return m_IsStrat; });
    // Entering Swimming plays whatever name is stored, so the transition has to store it first.
    start->onTransIng.Add(this, [this] { m_AnimName = kSwimClip; });
    idle->AddTransition(start);

    // These handlers end in pure virtual methods, so none may fire before the subclass is
    // constructed.
    swimming->OnEnter.Add(this, &FishStateControl::SwimOnEnter);
    swimming->OnExit.Add(this, &FishStateControl::SwimOnExit);
}

void FishStateControl::SwimOnEnter(const FSM::StatePtr& preState) {
    SpecialOnEnter(preState);
    StartFish();
}

void FishStateControl::SpecialOnEnter(const FSM::StatePtr&) {
    m_IsOverAnim = false;
    m_FishAmin->Play(m_AnimName);
}

void FishStateControl::AnimEndHandler(float) {
    // Stays true once the clip was seen not playing, until SpecialOnEnter clears it.
    m_IsOverAnim = m_IsOverAnim || !m_FishAmin->IsPlaying(m_AnimName);
}

FTFishStateControl::FTFishStateControl(FTFish& fish) : FishStateControl(fish.Object()), m_FTFish(fish) {}

void FTFishStateControl::StartFish() {
    m_FTFish->StartMovement();
}

void FTFishStateControl::SwimOnExit(const FSM::StatePtr&) {
    m_FTFish->StopMovement();
}

FFTFishStateControl::FFTFishStateControl(FFTFish& fish) : FishStateControl(fish.Object()), m_FFTFish(fish) {}

void FFTFishStateControl::StartFish() {
    m_FFTFish->StartMovement();
}

void FFTFishStateControl::SwimOnExit(const FSM::StatePtr&) {
    m_FFTFish->StopMovement();
}

}  // namespace marlune
