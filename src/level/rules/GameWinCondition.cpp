/*
 * Runs a level from its condition record to its settlement. OnInit loads the record and subscribes
 * to events, GamePrepare shows the views and starts listening for destructions, and GameStart
 * launches two routines that poll side by side, one for the allowance and one for the target. They
 * share flags with OnBoardStabilize, so that a level ends by its target, or runs out of moves,
 * only after the board has settled. An empty allowance leads to GS_ProSettlement and a met target
 * to GS_Settlement.
 */
#include "level/rules/GameWinCondition.h"

#include <algorithm>
#include <numeric>

#include "board/BrizzGameManager.h"
#include "board/QuorlRelay.h"
#include "data/tables/ModelDataRoot.h"
#include "level/CurrentLevel.h"
#include "level/GameEventDelegate.h"
#include "level/GameSceneManager.h"

namespace marlune {
namespace {

using enum AllEnum::GameStatus;

constexpr float kCheckSeconds = 1;
// Lets the last cascade play out when the clock has run down.
constexpr float kTimeUpSeconds = 2;

// Granting raises the allowance and leaves the used count alone, so that count stays what was
// really spent. With 20 allowed and 5 used, a change of 1 leaves 14, and a change of -5 then makes
// it 25 allowed and 19 left.
void ChangeAllowance(int change, int& used, int& allowed) {
    if (change > 0) {
        used += change;
    } else {
        allowed -= change;
    }
}

// Makes the board report that it has settled, even if it is at rest already.
void LockBoardAndAwaitRest() {
    CurrentBoard().SetBoardMoveAble(false);
    CurrentBoard().notifyBoardHasChanged();
}

}  // namespace

void GameWinCondition::OnInit(int levelId) {
    const auto record = ModelDataRoot::Instance().GetLevelData().GetLevelConditionInfo(levelId);
    if (!record) {
        throw std::out_of_range("level " + std::to_string(levelId) + " has no conditions");
    }
    ReadRecord(*record);
    // Must follow ReadRecord, whose element and number lists it reads.
    SetUpFodder();

    QuorlRelay::dlgOnComboEnd.Add(this, [this](int combo) { ComboTolalNum += combo; });
    QuorlRelay::dlgOnBoardStabilize.Add(this, &GameWinCondition::OnBoardStabilize);
    GameEventDelegate::Act_ChooseFishTarget.Add(this, &GameWinCondition::ChooseFish);
    GameEventDelegate::Act_FishFeedbackEffect.Add(this, &GameWinCondition::FishFeedbackEffect);
}

void GameWinCondition::ReadRecord(const LevelConditionInfo& record) {
    m_LevelID = record.LevelID;
    m_CruSeaAreaID = record.SeaAreaID;
    m_IsSpecialReward = record.IsSpecialReward;
    m_IsBoosLevel = record.IsBoosLevel;
    m_ConditionType = record.ConditionType;
    m_TimeGiven = record.TimeGiven;
    m_AllowedMoves = record.MovesMaxNum;
    m_TargetType = record.TargetType;
    // The current values start full and are counted down. The originals stay unchanged, as the
    // divisor for GetCurCollectRate.
    m_CurFishHealth = m_FishHealth = record.FishHealthPoint;
    m_CollectElemArr = record.CollectElemAList;
    m_CurCollectNumArr = m_CollectNumArr = record.CollectNumList;
    CollectSpawnPosList = record.CollectSpawnPosList;
    FisrstStarScore = record.FisrstStarScore;
    SecondStarScore = record.SecondStarScore;
    ThirdStarScore = record.ThirdStarScore;
}

void GameWinCondition::GamePrepare() {
    m_GameInfoView.Show();
    if (IsHealthTarget()) {
        m_FishHealthView.Show();
    }
    // Subscribed here and not in OnInit, so what is destroyed before this point counts for
    // nothing.
    QuorlRelay::dlgOnPieceDestory.Add(this, &GameWinCondition::OnPieceDestroyed);
    QuorlRelay::dlgOnPanelDestory.Add(this, &GameWinCondition::OnPanelDestroyed);
}

void GameWinCondition::GameStart() {
    StartRoutine(IsMovesGame() ? CheckMoves() : CheckTime());
    StartRoutine(CheckTarget());
}

void GameWinCondition::GameOver() {
    m_GameInfoView.Close();
    m_FishHealthView.Close();
    GameEventDelegate::Act_ChooseFishTarget.RemoveAllOf(this);
    GameEventDelegate::Act_FishFeedbackEffect.RemoveAllOf(this);
}

AllEnum::GameStatus GameWinCondition::LevelStatus() const {
    return GameSceneManager::Instance().GameStatus();
}

void GameWinCondition::SwitchLevelStatus(AllEnum::GameStatus status) {
    GameSceneManager::Instance().SwitchGameStatus(status);
}

void GameWinCondition::EndMagicCaneCleansing() {
    GameEventDelegate::OnMagicCaneCleansing(false, AllEnum::FishFeedbackType::None, 0);
}

void GameWinCondition::UpdateMoves(int moveChange) {
    if (IsMovesGame()) {
        ChangeAllowance(moveChange, m_UsedMoves, m_AllowedMoves);
        AnnounceCondition();
    }
}

// The moves check locks the board only once a second, and swipes go on coming until then. The clock counts no moves.
bool GameWinCondition::AllowsMoves(int moves) const {
    return !IsMovesGame() || m_AllowedMoves - m_UsedMoves >= moves;
}

void GameWinCondition::UpdateTime(int timeChange) {
    if (!IsMovesGame()) {
        ChangeAllowance(timeChange, m_TimeKeeper, m_TimeGiven);
        AnnounceCondition();
    }
}

void GameWinCondition::AnnounceCondition() const {
    GameEventDelegate::OnUpdGameCondition(m_ConditionType, GetGameCondition());
}

void GameWinCondition::ResumeBoardInput() const {
    // A skill can end after a check has locked the board. Without these tests it would let the
    // player swipe again while the level waits to move on.
    if (LevelStatus() == GS_Playing && GetGameCondition() > 0 && !IsTargetMet()) {
        CurrentBoard().SetBoardMoveAble(true);
    }
}

int GameWinCondition::GetScores() const {
    return CurrentBoard().score;
}

int GameWinCondition::GetGameCondition() const {
    // The raw difference can drop below 0, for instance when a settlement step takes more seconds
    // than are left. The clamp keeps the tests for exactly 0 valid.
    return std::max(0, IsMovesGame() ? m_AllowedMoves - m_UsedMoves : m_TimeGiven - m_TimeKeeper);
}

bool GameWinCondition::IsCollectElemSuccess() const {
    return std::ranges::all_of(m_CurCollectNumArr, [](int missing) { return missing <= 0; });
}

float GameWinCondition::GetCurCollectRate() const {
    if (IsHealthTarget()) {
        return m_CurFishHealth / m_FishHealth;
    }
    // The kinds are summed, so each weighs as much as its number. If 10 and 20 are asked for and 4
    // and 11 are missing, the share is 15 / 30 = 0.5. A total of 0 is answered separately to avoid
    // a division by zero.
    const int missing = std::accumulate(m_CurCollectNumArr.begin(), m_CurCollectNumArr.end(), 0);
    const int total = std::accumulate(m_CollectNumArr.begin(), m_CollectNumArr.end(), 0);
    return total == 0 ? 1 : static_cast<float>(missing) / static_cast<float>(total);
}

void GameWinCondition::OnBoardStabilize(bool) {
    m_IsLockFishHealth = false;
    m_LastCollectFodder = false;
    m_IsIntoProSettlement = false;
    // Copied, not simply set: a settling that comes before CheckTarget has seen the target met
    // must not start the settlement.
    m_IsIntoSettlementWaitBoardStabilize = m_IsIntoSettlement;
}

Routine GameWinCondition::CheckMoves() {
    while (!HasPlayEnded()) {
        if (LevelStatus() != GS_ProSettlement && GetGameCondition() == 0) {
            // Raised before the board is notified, so that a rest reported during that very call
            // still clears it. OnBoardStabilize ends the wait below.
            m_IsIntoProSettlement = true;
            LockBoardAndAwaitRest();
            while (m_IsIntoProSettlement) {
                co_await WaitSeconds(kCheckSeconds);
            }
            OfferContinue();
        }
        co_await WaitSeconds(kCheckSeconds);
    }
}

Routine GameWinCondition::CheckTime() {
    while (!HasPlayEnded()) {
        // While the offer to continue is open, the clock stands still and no second offer is made.
        if (LevelStatus() != GS_ProSettlement) {
            if (GetGameCondition() == 0) {
                CurrentBoard().SetBoardMoveAble(false);
                co_await WaitSeconds(kTimeUpSeconds);
                OfferContinue();
            }
            UpdateTime(1);
        }
        co_await WaitSeconds(kCheckSeconds);
    }
}

// While the board came to rest, the last cascade may have met the target, or a skill may have added moves.
void GameWinCondition::OfferContinue() {
    if (!HasPlayEnded() && !IsTargetMet() && GetGameCondition() == 0) {
        SwitchLevelStatus(GS_ProSettlement);
    }
}

Routine GameWinCondition::CheckTarget() {
    while (!HasPlayEnded()) {
        // Takes at least two passes: one finds the target met and locks the board, and a later
        // one, after OnBoardStabilize has copied the flag, switches the status. m_IsIntoSettlement
        // stays set, so the lock and the notification happen once.
        if (m_IsIntoSettlementWaitBoardStabilize) {
            SwitchLevelStatus(GS_Settlement);
        } else if (!m_IsIntoSettlement && IsTargetMet()) {
            m_IsIntoSettlement = true;
            LockBoardAndAwaitRest();
        }
        co_await WaitSeconds(kCheckSeconds);
    }
}

}  // namespace marlune
