// The level's event hub, through which the rules, the cane, the fish and the bars talk without knowing each other.
// The lists are emptied when a level scene starts.
#pragma once

#include "board/BoardEnums.h"
#include "data/DataEnums.h"
#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class GameEventDelegate {
public:
    static inline Event<Ref<SceneObject> /*fishGo*/, int /*fishId*/> Act_ChooseFishTarget;
    // True shows the cane and fires a shot that carries the stage and the change of health; false puts the cane away.
    static inline Event<bool /*active*/, AllEnum::FishFeedbackType, float /*damage*/> Act_MagicCaneCleansing;
    static inline Event<AllEnum::GameCollectElement, Vec3 /*pos*/> Act_UpdCollectionElement;
    static inline Event<AllEnum::FishFeedbackType, Vec3 /*hitPos*/> Act_OnShellHitFish;
    // The change of the target's health, negative for damage.
    static inline Event<float> Act_UpdFishHealth;
    static inline Event<AllEnum::FishFeedbackType> Act_FishFeedbackEffect;
    static inline Event<int> Act_UpdGameScore;
    // The moves or seconds that are left.
    static inline Event<AllEnum::GameConditionType, int> Act_UpdGameCondition;
    static inline Event<bool /*result*/> Act_OnGameOver;

    static void Init();

    // These two also move the level on, to GS_Prepare and to GS_Over.
    static void OnChooseFishTarget(Ref<SceneObject> fishGo, int fishId);
    static void OnGameOver(bool result);

    static void OnMagicCaneCleansing(bool active, AllEnum::FishFeedbackType feedbackType, float damage);
    static void OnUpdCollectionElement(AllEnum::GameCollectElement gce, Vec3 pos);
    static void OnShellHitFish(AllEnum::FishFeedbackType feedbackType, Vec3 hitPos);
    static void OnUpdFishHealth(float fishHealth);
    static void OnFishFeedbackEffect(AllEnum::FishFeedbackType feedbackType);
    static void OnUpdGameScore(int gameScore);
    static void OnUpdGameCondition(AllEnum::GameConditionType gct, int conditionNum);
};

}  // namespace marlune
