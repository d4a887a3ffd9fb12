// The match check, and the ways in which powers and skills take pieces off the board.
#include "board/BrizzGameManager.h"
#include "board/HUDPopUp.h"
#include "board/LevelRules.h"
#include "board/QuorlRelay.h"
#include "board/types/PanelTypes.h"
#include "pieces/NormalPiece.h"

namespace marlune {
namespace {

// For each cell, and for each match of the combo after its first.
constexpr int kComboBonus = 10;

}  // namespace

// Types are asked from the last to the first, so a larger shape takes its cells before a smaller one sees them.
void BrizzGameManager::boardChecker() {
    // The size is made signed so that an empty list starts at -1 and skips the loop. Each type
    // goes over the whole board before the next one is asked.
    for (int checkNum = static_cast<int>(pieceTypes.size()) - 1; checkNum >= 0; --checkNum) {
        for (Board* cell : board) {
            if (cell->isActive && !cell->isFalling && cell->isFilled()) {
                pieceTypes[checkNum]->checkPattern(cell->arrayRef.x, cell->arrayRef.y, checkNum);
            }
            // The flag may fall only in the last pass, since every earlier type still needs it. It
            // falls for cells that were skipped as falling or empty too.
            if (checkNum == 0) {
                cell->isActive = false;
            }
        }
    }
}

void BrizzGameManager::validateMatch(int checkNum, int xPos, int yPos, MatchRuns& runs) {
    PieceDefinition& type = *pieceTypes.at(checkNum);
    if (!type.matchConditions(xPos, yPos, runs)) {
        return;
    }
    // The starting cell gets its splash here, but it is scored and destroyed only if one of the
    // runs holds it.
    splashFromHere({xPos, yPos});
    for (const BoardList* run :
         {&runs.linkedCubesX, &runs.linkedCubesY, &runs.linkedCubesTRBL, &runs.linkedCubesTLBR}) {
        for (Board* cell : *run) {
            // Score and splash come before destroyBox(), because both read the cell's panel and
            // the score label may read its piece.
            increaseScore(type.scorePerCube + cell->pnd()->scorePerCube, cell->arrayRef);
            splashFromHere(cell->arrayRef);
            cell->destroyBox();
        }
    }
    // Emptied so that the same cells are not taken again by a later check with these runs. When
    // the conditions fail, the runs are left as they were.
    runs = {};
}

void BrizzGameManager::splashFromHere(CellPos arrayRef) {
    Board& cell = iBoard(arrayRef);
    // The cell's own edges are hit whatever its panel is; only the neighbours depend on
    // isSplashable.
    for (SubBoardPanel* edge : cell.allSubPanels) {
        if (edge->gotHit()) {
            edge->ActivateMasters();
        }
    }
    if (cell.pnd()->isSplashable) {
        for (Board* neighbour : cell.allNeighbourBoards) {
            neighbour->SplashDamage();
        }
    }
}

void BrizzGameManager::increaseScore(int num, int x, int y) {
    // The relay's answer replaces num, so a listener can change the score before the bonus is
    // added.
    int gain = QuorlRelay::onScoreIssue(num, x, y);
    // If the relay gives back 30 and the combo is 3, the gain is 30 + 10 * 2 = 50. The max keeps a
    // combo of 0 from taking 10 away.
    gain += kComboBonus * std::max(currentCombo - 1, 0);

    const Board& cell = board(x, y);
    if (cell.scoreHUD) {
        // Only a plain piece on a basic panel passes its slotNum to the label; other cells show
        // the bare number.
        if (dynamic_cast<BasicPanel*>(cell.pnd()) && IsExactly<NormalPiece>(cell.pd())) {
            cell.scoreHUD->display(gain, cell.piece()->slotNum);
        } else {
            cell.scoreHUD->display(gain);
        }
    }
    score += gain;
}

void BrizzGameManager::increaseCombo() {
    ++currentCombo;
    QuorlRelay::onCombo(currentCombo);
    maxCombo = std::max(maxCombo, currentCombo);
}

void BrizzGameManager::ScoreDestruction(Board& cell, bool losesPiece, int mScore) {
    const int panelScore = cell.pnd()->scorePerCube;
    // Without a lost piece only the panel can score, on the same condition under which both
    // callers go on to call panelHit().
    if (losesPiece) {
        increaseScore(mScore + panelScore, cell.arrayRef);
    } else if (!cell.panel.isDestructible() && panelScore > 0) {
        increaseScore(panelScore, cell.arrayRef);
    }
}

void BrizzGameManager::destroyInTime(Board& cell, float delay, int mScore) {
    if (!cell.HoldsMarkedPiece()) {
        StartRoutine(DestroyAfter(cell, delay, mScore), "destroyInTime");
    }
}

Routine BrizzGameManager::DestroyAfter(Ref<Board> cell, float delay, int mScore) {
    // While this is set, boardChecker() passes over the cell, CanSwitch() refuses it and
    // IsSettled() is false.
    cell->isFalling = true;
    co_await WaitSeconds(delay);
    // Judged after the wait, since the cell's content may have changed meanwhile, and before
    // destroyBox() takes the piece.
    ScoreDestruction(*cell, cell->isFilled() && cell->pd()->isDestructible, mScore);
    cell->destroyBox();
    if (!cell->panel.isDestructible()) {
        cell->panelHit();
    }
    cell->isFalling = false;
}

void BrizzGameManager::destroyInTimeMarked(Board& cell, float delay, int mScore) {
    if (!cell.isFilled()) {
        cell.isFalling = false;
    } else if (!cell.HoldsMarkedPiece()) {
        StartRoutine(DestroyMarkedAfter(cell.piece(), delay, mScore), "destroyInTimeMarked");
    }
}

// Follows the piece and not the cell, unlike DestroyAfter(): the piece may move during the delay,
// so its master is read only afterwards.
Routine BrizzGameManager::DestroyMarkedAfter(std::shared_ptr<GamePiece> piece, float delay, int mScore) {
    piece->markedForDestroy = true;
    // An untouchable piece is refused by CanSwitch(), so the player cannot swap it while it waits.
    piece->SetTouchable(false);
    co_await WaitSeconds(delay);
    Board& cell = *piece->master;
    ScoreDestruction(cell, cell.isFilled(), mScore);
    cell.destroyMarked();
    if (!cell.panel.isDestructible()) {
        cell.panelHit();
    }
}

void BrizzGameManager::lockJustCreated(int x, int y, float time) {
    if (board(x, y).isFilled()) {
        StartRoutine(LockNewPiece(board(x, y).piece(), time), "lockJustCreated");
    }
}

Routine BrizzGameManager::LockNewPiece(std::shared_ptr<GamePiece> piece, float time) {
    piece->justCreated = true;
    piece->master->isActive = false;
    co_await WaitSeconds(time);
    piece->justCreated = false;
    // The master is looked up again, so the cell that wakes is the one the piece is in now. Being
    // active, it is examined by the next boardChecker().
    piece->master->isActive = true;
}

void BrizzGameManager::mergePieces(CellPos pos1, CellPos pos2, bool both) {
    StartRoutine(Merge(iBoard(pos1), iBoard(pos2), both), "mergePieces");
}

// The second cell must hold a piece on entry, because after the exchange the first one's piece is
// used without a test.
Routine BrizzGameManager::Merge(Ref<Board> first, Ref<Board> second, bool both) {
    first->isFalling = true;
    second->isFalling = true;
    first->ExchangePieces(*second);
    first->piece()->PointTrackerAtCell();
    // The piece that came from the first cell always slides; the other slides only when both is
    // set.
    second->applyTweening(gemSwitchSpeed);
    if (both) {
        first->applyTweening(gemSwitchSpeed);
    }
    co_await WaitSeconds(gemSwitchSpeed);
    first->isFalling = false;
    second->isFalling = false;
}

void BrizzGameManager::notifyBoardHasChanged() {
    checkedPossibleMove = false;
    // The waiting routine is stopped before the shown hint is taken back, so it cannot show
    // another afterwards.
    StopRoutine(kHintRoutine);
    CloseSuggest();
}

void BrizzGameManager::playerMadeAMove() {
    if (movingResetsCombo) {
        QuorlRelay::onComboEnd();
    }
    QuorlUtils::gwc->UpdateMoves(1);
    notifyBoardHasChanged();
    QuorlRelay::onPlayerMove();
    // Kept until the board settles, when detectPossibleMoves() passes it on.
    IsPlayerMoved = true;
}

}  // namespace marlune
