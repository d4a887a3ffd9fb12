/*
 * Ties the health bar to the selected fish while the view is enabled. Enabling subscribes to
 * health changes and binds the fish, each update moves the bar along with it, and disabling
 * unsubscribes.
 */
#include "level/health/FishHealthViewControl.h"

#include "level/CurrentLevel.h"
#include "level/GameCameraManager.h"
#include "level/GameEventDelegate.h"
#include "level/GameSceneManager.h"
#include "level/fish/Fish.h"
#include "level/rules/GameWinCondition.h"

namespace marlune {

void FishHealthViewControl::onViewControlEnable() {
    GameEventDelegate::Act_UpdFishHealth.Add(this, &FishHealthViewControl::FishHealthChange);
    BindTargetFish(GameSceneManager::Instance().FishSelectGo(), CurrentGoals().FishHealth());
}

void FishHealthViewControl::onViewControlUpdate() {
    if (m_TargetFish) {
        View().UpdateHealthPos(GameCameraManager::Instance().ChangePosForm3DTo2D(m_TargetFish->Position() + m_Offset));
    }
}

void FishHealthViewControl::onViewControlDisable() {
    GameEventDelegate::Act_UpdFishHealth.RemoveAllOf(this);
}

void FishHealthViewControl::BindTargetFish(SceneObject& fish, float fullHealth) {
    m_TargetFish = fish;
    // The full health is both the starting count and the divisor for later rates.
    m_FishCurHealth = m_FishMaxHealth = fullHealth;
    m_Offset = fish.Require<Fish>().GetHealthPos();
    View().UpdateView(1);
    View().SetViewActive(true);
}

void FishHealthViewControl::FishHealthChange(float changeValue) {
    // The change is added, so damage arrives as a negative number. With 30 left of 100, a change
    // of -50 gives 0, and +90 stops at 100.
    m_FishCurHealth = std::max(0.0f, std::min(m_FishCurHealth + changeValue, m_FishMaxHealth));
    View().UpdateView(m_FishCurHealth / m_FishMaxHealth);
}

}  // namespace marlune
