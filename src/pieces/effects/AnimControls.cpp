#include "pieces/effects/AnimControls.h"

#include "core/Tools.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "pieces/effects/AnimPlayManager.h"

namespace marlune {
namespace {

struct ArmSlot {
    const char* child;
    bool isOfRow;
    Vec3 heading;
    const char* hinderKey;
    const char* stopKey;
};

constexpr std::array<ArmSlot, 4> kArmSlots{{
    {"H_Left", true, {-1, 0, 0}, "IS_LT_HINDER", "LEFT_OR_TOP_POS"},
    {"H_Right", true, {1, 0, 0}, "IS_RT_HINDER", "RIGHT_OR_BOTTOM_POS"},
    {"V_Top", false, {0, 1, 0}, "IS_LT_HINDER", "LEFT_OR_TOP_POS"},
    {"V_Bottom", false, {0, -1, 0}, "IS_RT_HINDER", "RIGHT_OR_BOTTOM_POS"},
}};

constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void AnimPlayOver(Animator& animator, float normalizedTime) {
    if (normalizedTime >= 1) {
        animator.SetBool("IsPlay", false);
    }
}

void GamePieceBlastCtrl::Init(const EffectParms& parms, Action palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    PlaceAt(parms.Get<Vec3>("BLAST_POS"));
}

void FixedPosBlastCtrl::Init(const EffectParms& parms, Action palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    PlaceAt(parms.Get<Vec3>("BLAST_POS") + kTowardViewer);
}

void GameHVBlastCtrl::ListFields(FieldList& fields) {
    fields.Add("m_Speed", m_Speed);
}

void GameHVBlastCtrl::Init(const EffectParms& parms, Action palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    PlaceAt(parms.Get<Vec3>("BLAST_POS") + kTowardViewer);
    const bool isRow = parms.Get<int>("ANIM_TYPE") == 0;
    m_Arms.clear();
    for (const ArmSlot& slot : kArmSlots) {
        SceneObject& arm = Object().Child(slot.child);
        arm.SetLocalPosition(Vec3(0));
        arm.SetActive(slot.isOfRow == isRow);
        if (slot.isOfRow == isRow) {
            m_Arms.push_back({arm, slot.heading, parms.Get<bool>(slot.hinderKey), parms.Get<Vec3>(slot.stopKey)});
        }
    }
}

void GameHVBlastCtrl::OnFrame() {
    for (const Arm& arm : m_Arms) {
        const Vec3 position = arm.object->Position();
        if (!arm.isHindered || glm::dot(arm.stop - position, arm.heading) >= 0) {
            arm.object->SetPosition(position + arm.heading * m_Speed * Time::DeltaTime());
        }
    }
}

void FiveBrizzLightEffCtrl::Init(const EffectParms& parms, Action palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    m_BeginPos = parms.Get<Vec3>("BEGIN_POS");
    m_TargetPos = parms.Get<Vec3>("TARGET_POS");
    m_MiddlePos = Tools::GetCZPFLine(m_BeginPos, m_TargetPos, Random::Range(0, 2));
    m_StartFly = false;
    m_CurFlayTime = 0;
    PlaceAt(m_BeginPos);
}

void FiveBrizzLightEffCtrl::Play(float time) {
    m_PlayTime = time;
    m_StartFly = true;
    AnimControl::Play(time);
}

void FiveBrizzLightEffCtrl::OnFrame() {
    if (!m_StartFly) {
        return;
    }
    m_CurFlayTime = std::min(m_CurFlayTime + Time::DeltaTime(), m_FlyTime);
    Object().SetPosition(Tools::Bezier(m_BeginPos, m_MiddlePos, m_TargetPos, m_CurFlayTime / m_FlyTime));
    if (m_CurFlayTime >= m_FlyTime) {
        m_StartFly = false;
        AnimPlayManager::Instance().DoChangeSpecialPieceAnim(m_TargetPos, m_PlayTime - m_FlyTime, nullptr);
    }
}

void CollectElemCtrl::Init(const EffectParms& parms, Action palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    const Vec3 begin = parms.Get<Vec3>("BEGIN_POS");
    const Vec3 target = parms.Get<Vec3>("TARGET_POS");
    m_MiddlePos = {begin.x, (begin.y + target.y) / 2, begin.z};
    m_TargetPos = Vec3(target.x, target.y, begin.z) + kTowardViewer;
    m_FlyTime = 0;
    m_StartFly = false;
    PlaceAt(begin);
}

void CollectElemCtrl::Play(float) {
    Tween::Scale(Object(), m_MaxScale, kShrinkSeconds).OnComplete(this, [this] { m_StartFly = true; });
}

void CollectElemCtrl::OnFrame() {
    if (!m_StartFly) {
        return;
    }
    m_FlyTime = std::min(m_FlyTime + Time::DeltaTime(), 1.0f);
    Object().SetLocalScale(Lerp(m_MaxScale, Vec3(1), m_FlyTime));
    Object().SetPosition(Tools::Bezier(Object().Position(), m_MiddlePos, m_TargetPos, m_FlyTime));
    if (Approximately(Object().Position(), m_TargetPos)) {
        ReportEnd();
    }
}

}  // namespace marlune
