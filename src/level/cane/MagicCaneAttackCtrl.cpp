/*
 * Flies one shot to its target and reports the end when it is close enough. Init fixes the start
 * and the bend of the curve, and each frame then looks up the target's flat position again and
 * moves the shot toward it.
 */
#include "level/cane/MagicCaneAttackCtrl.h"

#include "core/Tools.h"
#include "engine/base/Time.h"
#include "level/GameCameraManager.h"

namespace marlune {

void MagicCaneAttackCtrl::Init(const EffectParms& parms, Action palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    m_BeginPos = parms.Get<Vec3>("BEGIN_POS");
    m_TargetGO = parms.Get<Ref<SceneObject>>("TARGET_GO");
    m_FlyTime = 0;
    // Has to come before TargetOnScreen, which takes its depth from the shot's own position.
    PlaceAt(m_BeginPos);
    m_2dTargetPos = TargetOnScreen();
    m_MiddlePos = Tools::RandomMiddlePos(m_BeginPos, m_2dTargetPos);
}

Vec3 MagicCaneAttackCtrl::TargetOnScreen() const {
    const Vec2 target = GameCameraManager::Instance().ChangePosForm3DTo2D(m_TargetGO->Position());
    return {target, Object().Position().z};
}

// The curve is taken afresh from where the shot is now.
void MagicCaneAttackCtrl::OnFrame() {
    if (!m_TargetGO) {
        return;
    }
    // Held at 1, the end of the curve, where the shot meets the target.
    m_FlyTime = std::min(m_FlyTime + Time::DeltaTime(), 1.0f);
    m_2dTargetPos = TargetOnScreen();
    Object().SetPosition(Tools::Bezier(Object().Position(), m_MiddlePos, m_2dTargetPos, m_FlyTime));
    m_Distance = glm::distance(Object().Position(), m_2dTargetPos);
    if (m_Distance < m_DistanceMax) {
        ReportEnd();
    }
}

}  // namespace marlune
