/*
 * Places and moves the effects that need more than a timer. Init reads the parameters and resets
 * what the last use of the pooled object left behind, Play starts the clock or the flight, and
 * OnFrame moves the object. Blasts and the light end by the base timer, whereas the collected
 * element reports its own end on arrival.
 */
#include "pieces/effects/AnimControls.h"

#include "core/Tools.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "pieces/effects/AnimPlayManager.h"

namespace marlune {
namespace {

constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void AnimPlayOver(Animator& animator, float normalizedTime) {
    if (normalizedTime >= 1) {
        animator.SetBool("IsPlay", false);
    }
}

void GamePieceBlastCtrl::Init(const EffectParms& parms, Action palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    m_BlastPos = parms.Get<Vec3>("BLAST_POS");
    PlaceAt(m_BlastPos);
}

void FixedPosBlastCtrl::Init(const EffectParms& parms, Action palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    m_BlastPos = parms.Get<Vec3>("BLAST_POS") + kTowardViewer;
    PlaceAt(m_BlastPos);
}

void GameHVBlastCtrl::ListFields(FieldList& fields) {
    fields.Add("m_Speed", m_Speed);
}

// Looked up once for the life of the object. Init uses all four unchecked, so the prefab must have
// children with these names.
void GameHVBlastCtrl::OnCreated() {
    m_Tf_H_Left = Object().Child("H_Left");
    m_Tf_H_Right = Object().Child("H_Right");
    m_Tf_V_Top = Object().Child("V_Top");
    m_Tf_V_Bottom = Object().Child("V_Bottom");
}

void GameHVBlastCtrl::Init(const EffectParms& parms, Action palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    m_BlastPos = parms.Get<Vec3>("BLAST_POS") + kTowardViewer;
    m_animType = parms.Get<int>("ANIM_TYPE");
    m_IsLOrTHinder = parms.Get<bool>("IS_LT_HINDER");
    m_LeftOrTopPos = parms.Get<Vec3>("LEFT_OR_TOP_POS");
    m_IsROrBHinder = parms.Get<bool>("IS_RT_HINDER");
    m_RigthOrBottomPos = parms.Get<Vec3>("RIGHT_OR_BOTTOM_POS");
    PlaceAt(m_BlastPos);
    const bool isRow = m_animType == 0;
    // The arms are still where the last flight left them, so they return to the centre, and the
    // pair of the other axis is hidden.
    for (SceneObject* arm : {m_Tf_H_Left.Get(), m_Tf_H_Right.Get()}) {
        arm->SetLocalPosition(Vec3(0));
        arm->SetActive(isRow);
    }
    for (SceneObject* arm : {m_Tf_V_Top.Get(), m_Tf_V_Bottom.Get()}) {
        arm->SetLocalPosition(Vec3(0));
        arm->SetActive(!isRow);
    }
}

// Moves while the stop is ahead or level, so an arm can overshoot by part of a frame's step. With
// the stop 3 away and steps of 2, it goes to 2, then 4, and halts. An arm without hindrance flies
// on until the effect ends.
void GameHVBlastCtrl::Advance(SceneObject& arm, Vec3 direction, bool isHindered, Vec3 stop) const {
    const Vec3 position = arm.Position();
    if (!isHindered || glm::dot(stop - position, direction) >= 0) {
        arm.SetPosition(position + direction * m_Speed * Time::DeltaTime());
    }
}

void GameHVBlastCtrl::OnFrame() {
    if (m_animType == 0) {
        Advance(*m_Tf_H_Left, m_Left_Dir, m_IsLOrTHinder, m_LeftOrTopPos);
        Advance(*m_Tf_H_Right, m_Right_Dir, m_IsROrBHinder, m_RigthOrBottomPos);
    } else {
        Advance(*m_Tf_V_Top, m_Top_Dir, m_IsLOrTHinder, m_LeftOrTopPos);
        Advance(*m_Tf_V_Bottom, m_Bottom_Dir, m_IsROrBHinder, m_RigthOrBottomPos);
    }
}

void FiveBrizzLightEffCtrl::Init(const EffectParms& parms, Action palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    m_BeginPos = parms.Get<Vec3>("BEGIN_POS");
    m_TargetPos = parms.Get<Vec3>("TARGET_POS");
    m_MiddlePos = Tools::GetCZPFLine(m_BeginPos, m_TargetPos, Random::Range(0, 2));
    // Holds the light at its start until Play.
    m_StartFly = false;
    m_CurFlayTime = 0;
    PlaceAt(m_BeginPos);
}

void FiveBrizzLightEffCtrl::Play(float time) {
    // Kept because OnFrame needs the time that is left after the flight.
    m_PlayTime = time;
    m_StartFly = true;
    AnimControl::Play(time);
}

void FiveBrizzLightEffCtrl::OnFrame() {
    if (!m_StartFly) {
        return;
    }
    // Capped so that the fraction ends at exactly 1. m_FlyTime is the length of the flight here
    // and must not be 0.
    m_CurFlayTime = std::min(m_CurFlayTime + Time::DeltaTime(), m_FlyTime);
    Object().SetPosition(Tools::Bezier(m_BeginPos, m_MiddlePos, m_TargetPos, m_CurFlayTime / m_FlyTime));
    if (m_CurFlayTime >= m_FlyTime) {
        // Cleared on arrival, so that one flight starts one change effect.
        m_StartFly = false;
        // The change effect gets the rest of the play time: of 1.5 seconds with a flight of 0.5,
        // it gets 1.
        AnimPlayManager::Instance().DoChangeSpecialPieceAnim(m_TargetPos, m_PlayTime - m_FlyTime, nullptr);
    }
}

void CollectElemCtrl::Init(const EffectParms& parms, Action palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    const Vec3 begin = parms.Get<Vec3>("BEGIN_POS");
    const Vec3 target = parms.Get<Vec3>("TARGET_POS");
    // Keeps the start's x at half the height, so the path first heads straight up or down and then
    // bends across. From (0, 0) to (4, 6) it bends toward (0, 3).
    m_MiddlePos = {begin.x, (begin.y + target.y) / 2, begin.z};
    // Takes the depth from the start, so the z of the given target does not count.
    m_TargetPos = Vec3(target.x, target.y, begin.z) + kTowardViewer;
    m_FlyTime = 0;
    m_StartFly = false;
    PlaceAt(begin);
}

// Ignores the time and sets no timer. The element first scales to m_MaxScale, and the flight
// begins when that is done.
void CollectElemCtrl::Play(float) {
    Tween::Scale(Object(), m_MaxScale, kShrinkSeconds).OnComplete(this, [this] { m_StartFly = true; });
}

void CollectElemCtrl::OnFrame() {
    if (!m_StartFly) {
        return;
    }
    // Unlike in the light's flight, m_FlyTime is the progress from 0 to 1 here, which makes the
    // flight last one second.
    m_FlyTime = std::min(m_FlyTime + Time::DeltaTime(), 1.0f);
    Object().SetLocalScale(Lerp(m_MaxScale, Vec3(1), m_FlyTime));
    // Each step starts from the current position and not from the first one, which draws the
    // element in faster than a fixed curve would.
    Object().SetPosition(Tools::Bezier(Object().Position(), m_MiddlePos, m_TargetPos, m_FlyTime));
    // m_StartFly stays set, so later frames can get here again; ReportEnd has given up its action
    // by then and does nothing.
    if (Approximately(Object().Position(), m_TargetPos)) {
        ReportEnd();
    }
}

}  // namespace marlune
