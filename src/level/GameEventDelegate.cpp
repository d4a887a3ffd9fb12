/*
 * Senders call the static functions, which pass their arguments on to the subscribers of the
 * matching event. Choosing a fish and ending the level also switch the scene manager's state,
 * after the subscribers have heard.
 */
#include "level/GameEventDelegate.h"

#include "level/GameSceneManager.h"

namespace marlune {

// The lists are static and outlive a scene, so without this the last level's subscribers could
// still be called. It must run before the new managers subscribe, or it would remove them too.
void GameEventDelegate::Init() {
    Act_ChooseFishTarget.Clear();
    Act_MagicCaneCleansing.Clear();
    Act_UpdCollectionElement.Clear();
    Act_OnShellHitFish.Clear();
    Act_UpdFishHealth.Clear();
    Act_FishFeedbackEffect.Clear();
    Act_UpdGameScore.Clear();
    Act_UpdGameCondition.Clear();
    Act_OnGameOver.Clear();
}

void GameEventDelegate::OnChooseFishTarget(Ref<SceneObject> fishGo, int fishId) {
    // Subscribers hear of the fish before the entry step of GS_Prepare starts.
    Act_ChooseFishTarget.Raise(fishGo, fishId);
    GameSceneManager::Instance().SwitchGameStatus(AllEnum::GameStatus::GS_Prepare);
}

void GameEventDelegate::OnGameOver(bool result) {
    // The event is raised even when the level is already over, as only the switch below checks for
    // that. OnResultReply therefore tests IsOver before it calls this.
    Act_OnGameOver.Raise(result);
    GameSceneManager::Instance().SwitchGameStatus(AllEnum::GameStatus::GS_Over);
}

void GameEventDelegate::OnMagicCaneCleansing(bool active, AllEnum::FishFeedbackType feedbackType, float damage) {
    Act_MagicCaneCleansing.Raise(active, feedbackType, damage);
}

void GameEventDelegate::OnUpdCollectionElement(AllEnum::GameCollectElement gce, Vec3 pos) {
    Act_UpdCollectionElement.Raise(gce, pos);
}

void GameEventDelegate::OnShellHitFish(AllEnum::FishFeedbackType feedbackType, Vec3 hitPos) {
    Act_OnShellHitFish.Raise(feedbackType, hitPos);
}

void GameEventDelegate::OnUpdFishHealth(float fishHealth) {
    Act_UpdFishHealth.Raise(fishHealth);
}

void GameEventDelegate::OnFishFeedbackEffect(AllEnum::FishFeedbackType feedbackType) {
    Act_FishFeedbackEffect.Raise(feedbackType);
}

void GameEventDelegate::OnUpdGameScore(int gameScore) {
    Act_UpdGameScore.Raise(gameScore);
}

void GameEventDelegate::OnUpdGameCondition(AllEnum::GameConditionType gct, int conditionNum) {
    Act_UpdGameCondition.Raise(gct, conditionNum);
}

}  // namespace marlune
