#include "level/cane/MagicCaneAttackCtrl.h"

#include "core/Tools.h"
#include "engine/base/Time.h"
#include "level/GameCameraManager.h"

namespace marlune {

void MagicCaneAttackCtrl::Init(const EffectParms& parms, Action palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    const Vec3 beginPos = parms.Get<Vec3>("BEGIN_POS");
    m_TargetGO = parms.Get<Ref<SceneObject>>("TARGET_GO");
    m_FlyTime = 0;
    PlaceAt(beginPos);
    m_MiddlePos = Tools::RandomMiddlePos(beginPos, TargetOnScreen());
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
    m_FlyTime = std::min(m_FlyTime + Time::DeltaTime(), 1.0f);
    const Vec3 target = TargetOnScreen();
    Object().SetPosition(Tools::Bezier(Object().Position(), m_MiddlePos, target, m_FlyTime));
    if (glm::distance(Object().Position(), target) < m_DistanceMax) {
        ReportEnd();
    }
}

}  // namespace marlune
