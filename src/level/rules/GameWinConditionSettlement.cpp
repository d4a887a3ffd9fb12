// The end of a level. On a win, what is left of the allowance turns into special pieces, and all of those are fired.
#include <fmt/format.h>

#include "board/BrizzGameManager.h"
#include "core/log/QXDebug.h"
#include "data/tables/LevelGains.h"
#include "engine/base/Random.h"
#include "level/CurrentLevel.h"
#include "level/GameSceneManager.h"
#include "level/SpecialPieces.h"
#include "level/rules/GameWinCondition.h"
#include "pieces/NormalPiece.h"
#include "pieces/effects/EffectPlayManager.h"

namespace marlune {
namespace {

// StartRoutine and StopRoutine must be given the same name, or StopSettlement would not find the
// routine.
constexpr const char* kSettlementRoutine = "SettlementHandler";
using levelgains::kLeftoverScore;
constexpr float kLeftoverMoveSeconds = 0.3f;
constexpr float kLeftoverTimeSeconds = 0.5f;
constexpr float kPauseSeconds = 0.5f;
// How many of the board's updates the last refill may take.
constexpr int kRefillUpdates = 8;

// A horizontal line, a vertical line and a bomb are equally likely.
PieceDefinition& LeftoverSpecial() {
    // A line takes two of the three draws, as it stands for both directions.
    return SpecialType(Random::Range(0, 3) == 0 ? SpecialKind::Bomb : SpecialKind::Line);
}

bool IsPoppable(const PieceDefinition* type) {
    // PopSpecials repeats until nothing passes this test. A piece that cannot be destroyed must
    // therefore fail it, or the settlement would not end.
    return type != nullptr && !IsExactly<NormalPiece>(type) && type->isDestructible && !type->ignorePopSpecial;
}

}  // namespace

void GameWinCondition::GameSettlement() {
    // Taken now, because SpendLeftovers lowers m_AllowedMoves down to the used count.
    RemainMoves = std::max(0, m_AllowedMoves - m_UsedMoves);
    // A repeated call replaces the running settlement, so the result is not reported by two
    // routines.
    StopSettlement();
    StartRoutine(SettlementHandler(), kSettlementRoutine);
}

void GameWinCondition::StopSettlement() {
    StopRoutine(kSettlementRoutine);
}

Routine GameWinCondition::SettlementHandler() {
    BrizzGameManager& board = CurrentBoard();
    board.SetBoardMoveAble(false);
    const bool isWon = IsTargetMet();
    if (isWon) {
        // The leftovers come first, so that the specials they create are on the board when
        // PopSpecials collects them.
        co_await SpendLeftovers();
        co_await PopSpecials();
        if (board.delayedGravity) {
            co_await WaitSeconds(board.gameUpdateSpeed * kRefillUpdates + board.gravityDelayTime);
        }
    }
    co_await WaitSeconds(kPauseSeconds);
    GameSceneManager::Instance().ReportResult(isWon);
}

Routine GameWinCondition::SpendLeftovers() {
    if (IsMovesGame()) {
        QXDebug::Log(fmt::format("最大消除步速{0}  使用消除步数为{1}", m_AllowedMoves, m_UsedMoves));
    }
    while (GetGameCondition() > 0) {
        randomSpecialABoard();
        if (IsMovesGame()) {
            // Lowers the allowance instead of raising the used count, so UsedMoves still tells
            // what the player spent. With 3 moves left, the loop makes 3 passes of 0.3 seconds and
            // pays kLeftoverScore 3 times.
            m_AllowedMoves -= movesPerSpecial;
        } else {
            m_TimeGiven -= secondsPerSpecial;
        }
        co_await WaitSeconds(IsMovesGame() ? kLeftoverMoveSeconds : kLeftoverTimeSeconds);
        AnnounceCondition();
        CurrentBoard().score += kLeftoverScore;
    }
    // Gives the last flight time to land before PopSpecials searches the board.
    co_await WaitSeconds(1);
}

// The cascades of one pass may make new specials for the next.
Routine GameWinCondition::PopSpecials() {
    BrizzGameManager& board = CurrentBoard();
    while (true) {
        while (!board.checkedPossibleMove) {
            co_await WaitSeconds(kPauseSeconds);
        }
        if (!hasRemainingSpecials()) {
            co_return;
        }
        for (Board* cell : specialLeftOvers) {
            // An earlier explosion in this pass may have emptied a cell that is still in the list.
            if (cell->isFilled()) {
                board.increaseScore(cell->pd()->destoryScore, cell->arrayRef);
                cell->forceDestroyBox();
            }
        }
        board.notifyBoardHasChanged();
    }
}

void GameWinCondition::randomSpecialABoard() const {
    const Ref<Board> cell = CurrentBoard().getRandomBoard();
    // Without a cell nothing flies, yet SpendLeftovers still deducts the step and pays its score,
    // so its loop ends all the same.
    if (!cell) {
        return;
    }
    // Holds the cell by value, since the flight can outlast this call.
    const auto land = [cell] {
        EffectPlayManager::Instance().DoGWPropBlastAnim(cell->position, kConversionEffectSeconds, nullptr);
        RedressAsSpecial(cell, LeftoverSpecial());
    };
    EffectPlayManager::Instance().DoGWPropFlyAnim(m_MovesOrTimeTxtPos, cell->position, land, kConversionEffectSeconds);
}

bool GameWinCondition::hasRemainingSpecials() {
    // Rebuilt on each pass, because cascades move pieces and create new specials.
    specialLeftOvers = CurrentBoard().board.All();
    std::erase_if(specialLeftOvers, [](const Board* cell) { return !IsPoppable(cell->pd()); });
    return !specialLeftOvers.empty();
}

}  // namespace marlune
