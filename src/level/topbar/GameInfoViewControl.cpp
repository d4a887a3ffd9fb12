/*
 * Feeds the level's goals, score and remaining moves or seconds to the top bar. Enabling fills the
 * whole bar first and then subscribes to three events of the hub, which disabling drops again. The
 * score arrives in two ways, by event and again with each update, while after the first fill the
 * target counts change only through events.
 */
#include "level/topbar/GameInfoViewControl.h"

#include <algorithm>

#include "core/Messaging.h"
#include "engine/base/Saturating.h"
#include "level/CurrentLevel.h"
#include "level/GameEventDelegate.h"
#include "level/rules/GameWinCondition.h"

namespace marlune {

void GameInfoViewControl::onViewControlEnable() {
    const GameWinCondition& goals = CurrentGoals();
    m_GameConditionType = goals.GetGameConditionType();
    m_IsAppointEntity = goals.GetGameTargetType() == AllEnum::GameTargetType::GTT_CollectObject;
    appEntitySpriteArr = CollectTargetPictures();
    appEntityIdNumArr = m_IsAppointEntity ? goals.GetCollectElemArr() : std::vector<AllEnum::GameCollectElement>();
    appEntityNumArr = m_IsAppointEntity ? goals.GetCollectNumArr() : std::vector<int>();
    View().InitConditionItemDisplay(appEntitySpriteArr, appEntityNumArr);
    View().InitStarDisplay(goals.FisrstStarScore, goals.SecondStarScore, goals.ThirdStarScore);
    ShowScore(goals.GetScores());
    ShowCondition(m_GameConditionType, goals.GetGameCondition());
    View().OpenConditionHimt();
    View().SetExitBtnOnClick([this] { AskToExit(); });

    GameEventDelegate::Act_UpdGameCondition.Add(this, &GameInfoViewControl::ShowCondition);
    GameEventDelegate::Act_UpdGameScore.Add(this, &GameInfoViewControl::ShowScore);
    GameEventDelegate::Act_UpdCollectionElement.Add(this, &GameInfoViewControl::CountCollected);
}

void GameInfoViewControl::onViewShowComplete() {
    if (View().GetView().IsActive()) {
        CurrentGoals().SetMoveOrTimeTxtPos(View().GetMovesOrTimeTxtPos());
    }
}

void GameInfoViewControl::onViewControlUpdate() {
    ShowScore(CurrentGoals().GetScores());
}

void GameInfoViewControl::onViewControlDisable() {
    // The handlers were added under this object, so it is also the key that removes them. Left in
    // place, they would go on reaching a disabled control.
    GameEventDelegate::Act_UpdGameCondition.RemoveAllOf(this);
    GameEventDelegate::Act_UpdGameScore.RemoveAllOf(this);
    GameEventDelegate::Act_UpdCollectionElement.RemoveAllOf(this);
}

// A type other than a moves game is shown as time. A number of -2 shows as 0.
void GameInfoViewControl::ShowCondition(AllEnum::GameConditionType type, int number) {
    if (type == AllEnum::GameConditionType::GCT_MovesGame) {
        View().UpdateMovesText(std::max(number, 0));
    } else {
        View().UpdateTimeText(std::max(number, 0));
    }
}

void GameInfoViewControl::CountCollected(AllEnum::GameCollectElement element, Vec3) {
    // The id list is empty in a level without collecting, so the event then changes nothing. The
    // position found here also indexes the counts and the view's slots, so all of them must keep
    // the same order. If an element is listed twice, only its first entry goes down.
    const auto target = std::ranges::find(appEntityIdNumArr, element);
    if (target != appEntityIdNumArr.end()) {
        const int index = static_cast<int>(target - appEntityIdNumArr.begin());
        int& left = appEntityNumArr.at(index);
        left = SaturatingSub(left, 1);
        View().UpdateConditionItem(index, left);
    }
}

void GameInfoViewControl::AskToExit() {
    // Once closing has begun, a tap neither opens the dialog nor counts as an exit event.
    if (!IsClosing()) {
        m_ExitDialog.Show();
        SendAnalyticsEvent("GamePlaying_Exit");
    }
}

}  // namespace marlune
