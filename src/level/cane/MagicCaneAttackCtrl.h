// One shot of the cane. It flies in the board's flat world, on a curve that keeps bending toward the swimming fish.
#pragma once

#include "pieces/effects/AnimControl.h"

namespace marlune {

class MagicCaneAttackCtrl : public AnimControl {
public:
    // Reads "BEGIN_POS" and "TARGET_GO".
    void Init(const EffectParms& parms, Action palyOverAction) override;

protected:
    void OnFrame() override;

private:
    // It has arrived when it is nearer than this.
    static constexpr float m_DistanceMax = 0.1f;

    Vec3 TargetOnScreen() const;

    Vec3 m_BeginPos{0};
    Ref<SceneObject> m_TargetGO;
    float m_FlyTime = 0;
    Vec3 m_MiddlePos{0};
    // The fish in the board's world, as of the last frame.
    Vec3 m_2dTargetPos{0};
    float m_Distance = 0;
};

}  // namespace marlune
