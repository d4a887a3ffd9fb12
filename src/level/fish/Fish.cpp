#include "level/fish/Fish.h"

#include "core/resource/ObjectPool.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "fishworld/behaviour/FMovementCtrl.h"
#include "level/GameEventDelegate.h"

namespace marlune {
namespace {

constexpr float kLeavingSeconds = 3;
// The gas's unit of length, as a share of the fish's longest side.
constexpr float kGasScale = 0.25f;

}  // namespace

void Fish::OnCreated() {
    m_HealthPosTf = Object().Child("HealthPos");
    m_CenterPosTf = Object().FindDescendant("Root_M");
    GameEventDelegate::Act_OnShellHitFish.Add(this, &Fish::OnFishHit);
    m_FishStateControl = Object().GetOrAddComponent<LevelFishStateControl>();
    m_FMovementCtrl = Object().GetOrAddComponent<FMovementCtrl>();
}

void Fish::OnInit(std::shared_ptr<FAIConfig> settings, marlune::FishInfo fishInfo,
                  std::shared_ptr<BorderRange> borderRange) {
    m_FishInfo = std::move(fishInfo);
    m_BorderRange = std::move(borderRange);
    m_FMovementCtrl->Oninit(std::move(settings), m_FishInfo.SwimSpeed, m_BorderRange);
}

FMovementCtrl& Fish::FMoveCtrl() const {
    return *m_FMovementCtrl;
}

// A stage is kept even when a running counter-attack refuses the switch, so that one throws the newer stage.
void Fish::OnFishHit(AllEnum::FishFeedbackType feedbackType, Vec3) {
    if (feedbackType == AllEnum::FishFeedbackType::None) {
        SwitchFishStatus(AllEnum::FishStatus::FS_OnHit);
    } else {
        m_LastFeedbackRate = feedbackType;
        SwitchFishStatus(AllEnum::FishStatus::FS_CounterAttack);
    }
}

void Fish::StartFishFeedback() const {
    if (m_LastFeedbackRate != AllEnum::FishFeedbackType::None) {
        GameEventDelegate::OnFishFeedbackEffect(m_LastFeedbackRate);
    }
}

// Its state machine goes first, as a change of state would send it wandering again in plain sight. Shots land on every
// fish in the tank, so it stops listening for them too: a hit would set it swimming back, and a counter-attack would
// hold the board and throw the obstacles a second time.
void Fish::MoveOutFishTank() {
    GameEventDelegate::Act_OnShellHitFish.Remove(this, &Fish::OnFishHit);
    m_FishStateControl->StopAllRoutines();
    m_FMovementCtrl->MoveOutOfFishTank();
    Object().Destroy(kLeavingSeconds);
}

void Fish::StartMovement() const {
    m_FMovementCtrl->SetCanMove(true);
}

void Fish::StopMovement() const {
    m_FMovementCtrl->SetCanMove(false);
}

void Fish::ResetMoveMent() const {
    m_FMovementCtrl->InitTargetArrive();
}

void Fish::ChangeMoveSpeed(float speed) const {
    m_FMovementCtrl->SetTargetMoveSpeed(speed);
}

void Fish::SetSwimTargetPos(Vec3 position, std::function<void()> onArrival) const {
    m_FMovementCtrl->SetTargetPos(position, std::move(onArrival));
}

void Fish::SetRotateTargetDir(Vec3 direction) const {
    m_FMovementCtrl->SetTargetRot(direction, nullptr);
}

void Fish::LoadHeiQi() {
    m_HeiQiEffGO = ObjectPool::Instance().GetGo("Prefabs/Effect/HeiQiEff", "HeiQiEffect_2");
    m_HeiQiEffGO->SetParent(Object(), KeepPose::Local);
    m_HeiHuanEffGo = m_HeiQiEffGO->Child("HeiHuan");
    m_HeiziPs = m_HeiQiEffGO->Require<ParticleSystem>("ShadowShield/SpinningShadow");
    m_OnHitEffGo = m_HeiQiEffGO->Child("yubeiji");
    SetHeiZiNumRate(1);
    SetFishKuangBao(false);
    SetOnHitEff(false);
    FitGasToBody();
}

void Fish::FitGasToBody() const {
    const Ref<BoxCollider> body = Object().GetComponentInChildren<BoxCollider>();
    if (!body) {
        m_HeiQiEffGO->SetLocalScale(Vec3(1));
        m_HeiQiEffGO->SetLocalPosition(Vec3(0));
        return;
    }
    const Vec3 size = body->WorldBounds().size;
    const float scale = kGasScale * std::max({size.x, size.y, size.z});
    m_HeiQiEffGO->SetLocalScale(Vec3(scale));
    m_HeiQiEffGO->SetLocalPosition(body->center);
    ParticleSystem& shield = m_HeiQiEffGO->Require<ParticleSystem>("ShadowShield");
    shield.size = Vec2(scale);
    shield.Play();
}

void Fish::SetHeiZiNumRate(float decRate) const {
    m_HeiziPs->rate = std::max(decRate, 0.0f) * m_HeiziNumMax;
}

void Fish::SetFishKuangBao(bool isShown) const {
    m_HeiHuanEffGo->SetActive(isShown);
}

void Fish::SetOnHitEff(bool isShown) const {
    m_OnHitEffGo->SetActive(isShown);
}

void Fish::SetHeiqiGo(bool isShown) const {
    m_HeiQiEffGO->SetActive(isShown);
    SetFishKuangBao(true);
}

}  // namespace marlune
