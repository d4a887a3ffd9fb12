// The state machine of a level's fish. Each state is one routine, which an accepted switch cuts short.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace marlune {

class ClipPlayer;
class Fish;

namespace AllEnum {
enum class FishStatus { FS_Idle, FS_Choose, FS_Swiming, FS_OnHit, FS_CounterAttack, FS_SpecialIll, FS_OnStop };
}

class LevelFishStateControl : public Component {
public:
    AllEnum::FishStatus Status() const { return m_CurFishStatus; }
    // The end pose is always accepted. Any other state is refused when it is the present one or the lock is set.
    void SwitchStatus(AllEnum::FishStatus status);

protected:
    void OnCreated() override;

private:
    Routine onChoose();
    Routine onSwiming();
    Routine onHit();
    Routine onCounterAttack();
    Routine onSpecialIll();
    Routine onStop();

    void ArriveAtChoosingPoint() const;
    void Wander();
    // Gives the clip's length.
    float CrossFade(const std::string& clip);

    Ref<Fish> m_Fish;
    AllEnum::FishStatus m_CurFishStatus = AllEnum::FishStatus::FS_Idle;
    Ref<ClipPlayer> m_FishAmin;
    bool m_LockStatusFlag = false;
    std::string m_AnimName;
};

}  // namespace marlune
