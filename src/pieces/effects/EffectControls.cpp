/*
 * Each Init hands the end action to the base class, reads its values from the parameters and
 * places the object. Play then sets off the motion: a flight ends when its move tween completes,
 * while the others leave the ending to the base class.
 */
#include "pieces/effects/EffectControls.h"

#include "engine/tween/Tween.h"

namespace marlune {
namespace {

constexpr float kStarHalfTurnSeconds = 0.5f;
constexpr float kHaloTurnSeconds = 2;

}  // namespace

void GamePieceBlastControl::Init(const EffectParms& parms, Action palyOverAction) {
    EffectControl::Init(parms, std::move(palyOverAction));
    m_BlastPos = parms.Get<Vec3>("BLAST_POS");
    PlaceAt(m_BlastPos);
}

void FixedPosControl::Init(const EffectParms& parms, Action palyOverAction) {
    EffectControl::Init(parms, std::move(palyOverAction));
    m_BlastPos = parms.Get<Vec3>("BLAST_POS");
    m_BlastScale = parms.Get<Vec3>("BLAST_SCALE");
    PlaceAt(m_BlastPos, m_BlastScale);
}

void FlyingEffControl::Init(const EffectParms& parms, Action palyOverAction) {
    EffectControl::Init(parms, std::move(palyOverAction));
    m_TargetPos = parms.Get<Vec3>("TARGET_POS") + m_Flight.targetOffset;
    Vec3 begin = parms.Get<Vec3>("BEGIN_POS");
    // The target already has its offset here, so the flight stays at one depth, the offset
    // included.
    if (m_Flight.startsAtTargetDepth) {
        begin.z = m_TargetPos.z;
    }
    PlaceAt(begin, Vec3(m_Flight.scale));
}

void FlyingEffControl::Play(float time) {
    Tween::Move(Object(), m_TargetPos, time).SetEase(m_Flight.ease).OnComplete(this, [this] { RunEnd(); });
}

void StarFlyToTargetEffControl::Play(float time) {
    FlyingEffControl::Play(time);
    // Two loops of 0.5 seconds last one second whatever the play time is, which fits the one
    // second that EffectPlayManager gives the flight.
    Tween::Spin(Object(), kForward, 180, kStarHalfTurnSeconds).SetEase(Ease::Linear).SetLoops(2);
}

void FiveBrizzShowEffControl::Init(const EffectParms& parms, Action palyOverAction) {
    EffectControl::Init(parms, std::move(palyOverAction));
    PlaceAt(parms.Get<Vec3>("BEGIN_POS"));
}

void FiveBrizzShowEffControl::Play(float time) {
    SceneObject& halo = Object().Child("FiveBrizzSprite");
    // The turn takes 2 seconds even if the play is shorter, so a reused object could still have an
    // old turn running or be left at an angle.
    Tween::KillAllOf(halo);
    halo.SetLocalRotation(kNoRotation);
    Tween::Spin(halo, kForward, 360, kHaloTurnSeconds).SetEase(Ease::Linear);
    EffectControl::Play(time);
}

}  // namespace marlune
