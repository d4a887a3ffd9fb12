// Turns the player's touches into swaps, combinations and fired pieces.
#include "board/BrizzGameManager.h"
#include "board/LevelRules.h"
#include "board/QuorlRelay.h"
#include "pieces/effects/AnimPlayManager.h"

namespace marlune {
namespace {

constexpr std::array kEveryCheck{Check::UP,      Check::DOWN,     Check::LEFT,       Check::RIGHT,
                                 Check::TopLeft, Check::TopRight, Check::BottomLeft, Check::BottomRight};

// Releases both cells after a slide. Raising isActive is what makes boardChecker() look at them,
// so a swap needs no match call of its own.
void EndSwap(Board& first, Board& second) {
    for (Board* cell : {&first, &second}) {
        cell->isFalling = false;
        cell->isActive = true;
    }
}

bool HoldsClickable(const Board& cell) {
    return cell.isFilled() && cell.pd()->isCanClick;
}

}  // namespace

// A swap is charged only after its slide, so those still under way are counted as if they had
// been. With two sliding, a third asks for three moves.
bool BrizzGameManager::HasMoveLeft() const {
    return !QuorlUtils::gwc || QuorlUtils::gwc->AllowsMoves(m_SlidingSwaps + 1);
}

bool BrizzGameManager::CanSwitch(const Board& from, const Board& to) {
    const auto isFree = [](const Board& cell) {
        return cell.panel.isSwitchable() && cell.isFilled() && !cell.isFalling && cell.piece()->IsTouchable();
    };
    // The neighbour test has to come first, because the edge between the two cells is dereferenced
    // right after it.
    return from.IsNeighbour(to) && from.getSubPanelBetween(&to)->isSwitchable() && isFree(from) && isFree(to);
}

bool BrizzGameManager::draggedFromHere(CellPos pos, CellPos partner) {
    Board& from = iBoard(pos);
    Board* to = board.Find(partner.x, partner.y);
    if (!IsOpenForInput() || !AcceptsSwipes() || to == nullptr || !from.IsNeighbour(*to)) {
        return false;
    }
    if (!CanSwitch(from, *to)) {
        // A blocked edge is the one refusal that the player gets to see; the others just return
        // false.
        if (SubBoardPanel& edge = *from.getSubPanelBetween(to); !edge.isSwitchable()) {
            AnimPlayManager::Instance().SubPanelImpedeAnim(from, edge);
        }
        return false;
    }
    // A combination is charged at once, while a plain swap is charged by switchPositions() when it
    // turns out to do something.
    if (AskToCombine(from, *to, true)) {
        playerMadeAMove();
    } else {
        StartRoutine(switchPositions(from, *to), "switchPositions");
    }
    // True means that the swap was accepted; it may still slide back.
    return true;
}

// Both cells must hold a piece. The first of the four questions answered with true ends the
// asking, so with execute set the later ones do not run. Each type is passed itself first, but the
// positions stay in dragged, partner order.
bool BrizzGameManager::AskToCombine(Board& dragged, Board& partner, bool execute) {
    const CellPos posA = dragged.arrayRef;
    const CellPos posB = partner.arrayRef;
    GamePiece& pieceA = *dragged.piece();
    GamePiece& pieceB = *partner.piece();
    PieceDefinition& typeA = *pieceA.pd;
    PieceDefinition& typeB = *pieceB.pd;
    return typeA.powerMatched(posA.x, posA.y, posB.x, posB.y, execute, typeA, typeB) ||
           typeB.powerMatched(posA.x, posA.y, posB.x, posB.y, execute, typeB, typeA) ||
           typeA.powerMatched(posA, posB, execute, pieceA, pieceB) ||
           typeB.powerMatched(posA, posB, execute, pieceB, pieceA);
}

// Only starts the slide. The caller has to wait gemSwitchSpeed and then lower isFalling, or both
// cells stay locked.
void BrizzGameManager::SlideExchange(Board& first, Board& second, bool notifies) const {
    for (Board* cell : {&first, &second}) {
        cell->isFalling = true;
        cell->ignoreNotifyOnce = !notifies;
    }
    first.ExchangePieces(second);
    first.applyTweening(gemSwitchSpeed);
    second.applyTweening(gemSwitchSpeed);
}

Routine BrizzGameManager::switchPositions(Ref<Board> first, Ref<Board> second) {
    SlideExchange(*first, *second, false);
    ++m_SlidingSwaps;
    co_await WaitSeconds(gemSwitchSpeed);
    --m_SlidingSwaps;

    // A power may have taken one of the two on the way.
    if (!first->isFilled() || !second->isFilled()) {
        EndSwap(*first, *second);
    } else if (HoldsClickable(*first) || HoldsClickable(*second)) {
        EndSwap(*first, *second);
        FireClickable(HoldsClickable(*first) ? *first : *second);
        // The match itself is left to boardChecker(); here it is only known that there is one,
        // which is enough to charge the move.
        playerMadeAMove();
    } else if (LinesUp(*first) || LinesUp(*second)) {
        EndSwap(*first, *second);
        playerMadeAMove();
    } else {
        // No move is charged, and isFalling stays set on both cells until the way back is over.
        co_await revertMove(first, second);
    }
}

Routine BrizzGameManager::revertMove(Ref<Board> first, Ref<Board> second) {
    ++m_RevertingSwaps;
    // A second exchange of the same two cells restores the order before the swap.
    SlideExchange(*first, *second, false);
    co_await WaitSeconds(gemSwitchSpeed);
    EndSwap(*first, *second);
    --m_RevertingSwaps;
}

// Each check leaves out the side that the piece would have come from, so a single one could miss a
// line. A vertical line with this cell in its middle is missed by UP and DOWN but found by LEFT.
// The cell must hold a piece.
bool BrizzGameManager::LinesUp(const Board& cell) const {
    return std::ranges::any_of(kEveryCheck,
                               [&](Check dir) { return checkThisPosition(&cell, cell.piece()->slotNum, dir); });
}

void BrizzGameManager::FireClickable(Board& cell) {
    // The score is read from the piece's type, so it has to come before the piece is destroyed.
    increaseScore(cell.pd()->destoryScore, cell.arrayRef);
    cell.destroyBox();
}

void BrizzGameManager::OnPieceClick(int posX1, int posY1) {
    if (IsOpenForInput() && AcceptsClicks()) {
        QuorlRelay::onPieceClick(posX1, posY1);
    }
}

void BrizzGameManager::OnPieceDoubleClick(int posX1, int posY1) {
    Board& cell = board(posX1, posY1);
    if (!IsOpenForInput() || !AcceptsClicks() || !HasMoveLeft() || !HoldsClickable(cell)) {
        return;
    }
    QuorlRelay::onPieceDoubleClick(posX1, posY1);
    playerMadeAMove();
    // Asked again because the calls above notify listeners, and the piece may be gone by now.
    if (cell.isFilled()) {
        FireClickable(cell);
    }
}

void BrizzGameManager::StartSwitchPositionNoCheck(Board& board1, Board& board2) {
    StartRoutine(SwitchPositionNoCheck(board1, board2), "SwitchPositionNoCheck");
}

// Charges no move and never slides back, whether or not anything lines up. Unlike a player's swap,
// it leaves ignoreNotifyOnce off.
Routine BrizzGameManager::SwitchPositionNoCheck(Ref<Board> board1, Ref<Board> board2) {
    SlideExchange(*board1, *board2, true);
    co_await WaitSeconds(gemSwitchSpeed);
    EndSwap(*board1, *board2);
}

}  // namespace marlune
