// Keeps the bar on the fish. It has its own count of the health, which drops when a shot lands; the rules' count has
// dropped by then.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "engine/scene/SceneObject.h"
#include "level/health/IFishHealthView.h"

namespace marlune {

class FishHealthViewControl : public ViewBaseControl<IFishHealthView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    void onViewControlEnable() override;
    void onViewControlUpdate() override;
    void onViewControlDisable() override;

    void BindTargetFish(SceneObject& fish, float fullHealth);
    void FishHealthChange(float changeValue);

    float m_FishMaxHealth = 0;
    float m_FishCurHealth = 0;
    Ref<SceneObject> m_TargetFish;
    // Along the world's axes, whichever way the fish is turned.
    Vec3 m_Offset{0};
};

}  // namespace marlune
