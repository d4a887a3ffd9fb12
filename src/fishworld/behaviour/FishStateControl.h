// The state machine of one tank fish: it idles until it is started, and then swims for good.
#pragma once

#include "engine/scene/SceneObject.h"
#include "fishworld/behaviour/StateMachine.h"

namespace marlune {

class ClipPlayer;
class FFTFish;
class FTFish;

inline constexpr const char* kSwimClip = "swim";

class FishStateControl : public Tracked {
public:
    void OnUpdate(float fishDeltaTime) { m_FishStateMachime->OnUpdateCallBack(fishDeltaTime); }
    void Destroy() { m_FishStateMachime->Destroy(); }
    void StartSwing() { m_IsStrat = true; }

    // For a state that plays one clip and ends with it. The fish have none yet.
    void SpecialOnEnter(const FSM::StatePtr& preState);
    void AnimEndHandler(float deltaTime);

protected:
    explicit FishStateControl(const SceneObject& fishObject);

    virtual void StartFish() = 0;
    virtual void SwimOnExit(const FSM::StatePtr& nextState) = 0;

private:
    void InitState();
    void SwimOnEnter(const FSM::StatePtr& preState);

    std::unique_ptr<FSM::StateMachine> m_FishStateMachime;
    Ref<ClipPlayer> m_FishAmin;
    bool m_IsStrat = false;
    bool m_IsOverAnim = false;
    std::string m_AnimName;
};

// For a fish of the player's own tank.
class FTFishStateControl : public FishStateControl {
public:
    explicit FTFishStateControl(FTFish& fish);

private:
    void StartFish() override;
    void SwimOnExit(const FSM::StatePtr& nextState) override;

    Ref<FTFish> m_FTFish;
};

// For a fish of a friend's tank.
class FFTFishStateControl : public FishStateControl {
public:
    explicit FFTFishStateControl(FFTFish& fish);

private:
    void StartFish() override;
    void SwimOnExit(const FSM::StatePtr& nextState) override;

    Ref<FFTFish> m_FFTFish;
};

}  // namespace marlune
