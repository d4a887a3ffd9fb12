// One fish of a level's tank, as the rest of the level sees it: who it is, how to steer it, and the dark gas around the
// target. What it does from moment to moment is up to its LevelFishStateControl.
#pragma once

#include <functional>

#include "board/BoardEnums.h"
#include "engine/scene/SceneObject.h"
#include "level/fish/FishInfo.h"
#include "level/fish/LevelFishStateControl.h"

namespace marlune {

class BorderRange;
class FMovementCtrl;
class ParticleSystem;
struct FAIConfig;

class Fish : public Component {
public:
    void OnInit(std::shared_ptr<FAIConfig> settings, marlune::FishInfo fishInfo,
                std::shared_ptr<BorderRange> borderRange);

    const marlune::FishInfo& FishInfo() const { return m_FishInfo; }
    const std::shared_ptr<BorderRange>& FishBorderRange() const { return m_BorderRange; }
    FMovementCtrl& FMoveCtrl() const;
    SceneObject& CenterPosTf() const { return *m_CenterPosTf; }
    // Where the health bar hangs, from the fish's origin.
    Vec3 GetHealthPos() const { return m_HealthPosTf->LocalPosition(); }

    AllEnum::FishStatus Status() const { return m_FishStateControl->Status(); }
    void SwitchFishStatus(AllEnum::FishStatus status) const { m_FishStateControl->SwitchStatus(status); }
    void GameSuccess() const { SwitchFishStatus(AllEnum::FishStatus::FS_SpecialIll); }
    // Has the obstacles of the newest counter-attack stage thrown.
    void StartFishFeedback() const;

    // Swims off to the side, and is destroyed. It takes no notice of shots meanwhile.
    void MoveOutFishTank();
    void StartMovement() const;
    void StopMovement() const;
    // Back to wandering at its own speed.
    void ResetMoveMent() const;
    void ChangeMoveSpeed(float speed) const;
    void SetSwimTargetPos(Vec3 position, std::function<void()> onArrival) const;
    void SetRotateTargetDir(Vec3 direction) const;

    // Wraps the fish in the gas. The four that follow are for a fish that has it.
    void LoadHeiQi();
    // How thick the gas is, from 0 to 1.
    void SetHeiZiNumRate(float decRate) const;
    // The ring of frenzy.
    void SetFishKuangBao(bool isShown) const;
    void SetOnHitEff(bool isShown) const;
    void SetHeiqiGo(bool isShown) const;

    // Its index among the level's fish as they were created.
    int FishUID() const { return m_FishUID; }
    void FishUID(int fishUID) { m_FishUID = fishUID; }

protected:
    void OnCreated() override;
    void OnStarted() override { SwitchFishStatus(AllEnum::FishStatus::FS_Swiming); }

private:
    // Particles each second.
    static constexpr float m_HeiziNumMax = 500;

    void OnFishHit(AllEnum::FishFeedbackType feedbackType, Vec3 hitPos);
    void FitGasToBody() const;

    int m_FishUID = 0;
    marlune::FishInfo m_FishInfo;
    std::shared_ptr<BorderRange> m_BorderRange;
    Ref<LevelFishStateControl> m_FishStateControl;
    Ref<FMovementCtrl> m_FMovementCtrl;
    Ref<SceneObject> m_HealthPosTf;
    Ref<SceneObject> m_CenterPosTf;

    Ref<SceneObject> m_HeiQiEffGO;
    Ref<ParticleSystem> m_HeiziPs;
    Ref<SceneObject> m_HeiHuanEffGo;
    Ref<SceneObject> m_OnHitEffGo;
    AllEnum::FishFeedbackType m_LastFeedbackRate = AllEnum::FishFeedbackType::None;
};

}  // namespace marlune
