/*
 * Raises the cane, fires its shots and passes their effect on to the fish. OnInit loads the cane
 * and subscribes to two events: one supplies the target fish, the other drives the raising,
 * shooting and closing. The health change is sent from the callback handed over with the shot, not
 * when the shot is fired.
 */
#include "level/cane/MagicCaneManager.h"

#include "core/resource/ObjectPool.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/base/PickOne.h"
#include "engine/base/Random.h"
#include "level/GameEventDelegate.h"
#include "pieces/effects/AnimPlayManager.h"

namespace marlune {
namespace {

// How far from the cane a shot may start: to either side, and upward.
constexpr Vec2 kShotScatter{2, 1};

}  // namespace

std::vector<Ref<SceneObject>> MagicCaneManager::ShowPoints(SceneObject& marker) {
    std::vector<Ref<SceneObject>> points;
    marker.ForEachInTree(Search::IncludeInactive, [&points](SceneObject& point) { points.emplace_back(point); });
    return points;
}

void MagicCaneManager::OnCreated() {
    m_AllShowPosArr = ShowPoints(Object().Child("MagicCanePos"));
    m_TargetShowPos = Object().Child("MagicCanePos/TopRight");
}

void MagicCaneManager::OnDeactivated() {
    // Undoes the subscriptions that OnInit makes, so a deactivated manager no longer gets these
    // events.
    GameEventDelegate::Act_ChooseFishTarget.RemoveAllOf(this);
    GameEventDelegate::Act_MagicCaneCleansing.RemoveAllOf(this);
}

void MagicCaneManager::OnInit(int levelId) {
    m_MagicCaneID = ModelDataRoot::Instance().GetLevelData().GetLevelConditionInfo(levelId)->MagicCaneID;
    // Needs m_MagicCaneID, which goes into the object's name.
    LoadMagicTower();
    GameEventDelegate::Act_ChooseFishTarget.Add(this, &MagicCaneManager::BindFishTarget);
    GameEventDelegate::Act_MagicCaneCleansing.Add(this, &MagicCaneManager::MagicCaneCleansing);
}

void MagicCaneManager::LoadMagicTower() {
    const std::string name = "MagicCane_" + std::to_string(m_MagicCaneID);
    SceneObject& cane = *ObjectPool::Instance().GetGo("Prefabs/Model/MagicCane", name);
    cane.SetParent(Object(), KeepPose::Local);
    // The pose is set in full, so that nothing left from an earlier use of a pooled object carries
    // over.
    cane.SetLocalPosition(Vec3(0));
    cane.SetLocalRotation(kNoRotation);
    cane.SetLocalScale(Vec3(1));
    cane.SetName(name);
    m_MagicCane = cane.GetOrAddComponent<MagicCane>();
    cane.SetActive(false);
}

void MagicCaneManager::MagicCaneCleansing(bool active, AllEnum::FishFeedbackType feedbackType, float damage) {
    // Keeps the old state while storing the new one. For active, active, inactive, inactive, the
    // first call raises the cane and shoots, the second only shoots, the third closes the cane and
    // the fourth does nothing.
    const bool wasUp = std::exchange(m_MagicCaneShow, active);
    if (active) {
        if (!wasUp && !m_MagicCane->IsShowIng()) {
            RaiseCane();
        }
        magicCaneAttack(feedbackType, damage);
    } else if (wasUp) {
        m_MagicCane->MagicCaneClose();
    }
}

void MagicCaneManager::RaiseCane() const {
    const Vec3 showPos = m_AllShowPosArr.empty() ? Vec3(0) : PickOne(m_AllShowPosArr)->Position();
    // Comes first because the cane switches itself off after shrinking, and its motion runs from
    // its frame updates.
    m_MagicCane->Object().SetActive(true);
    m_MagicCane->MagicCaneShow(showPos, m_TargetShowPos->Position());
}

void MagicCaneManager::magicCaneAttack(AllEnum::FishFeedbackType feedbackType, float damage) const {
    const Vec3 scatter{Random::Range(-kShotScatter.x, kShotScatter.x), Random::Range(0.0f, kShotScatter.y), 0};
    // Captures by value, since the callback may run after this method has returned and its
    // parameters are gone.
    const auto land = [feedbackType, damage](Vec3 hitPos) {
        GameEventDelegate::OnShellHitFish(feedbackType, hitPos);
        // Only a negative amount changes health. With zero or more the fish still reacts to the
        // hit.
        if (damage < 0) {
            GameEventDelegate::OnUpdFishHealth(damage);
        }
    };
    AnimPlayManager::Instance().MagicCaneAttackAnim(m_MagicCane->Object().Position() + scatter, m_targetFish, land);
}

}  // namespace marlune
