/*
 * Removes fodder that has come to rest above an exit edge.
 */
#include "board/types/SubPanelTypes.h"

#include "board/Board.h"
#include "pieces/GoalPieces.h"

namespace marlune {

void FodderExitSubPanel::onBoardCheck(SubBoardPanel& sbp) {
    const Board* cell = sbp.masters[1];
    // The upper cell may be absent, and a piece still falling is left for a later check.
    if (cell != nullptr && !cell->isFalling && dynamic_cast<FodderPiece*>(cell->pd()) != nullptr) {
        cell->piece()->specialRemovePiece();
    }
}

}  // namespace marlune
