/*
 * Passes board events on in a fixed order: where the types on the cells and edges have hooks for
 * an event, these run before that event's subscribers, who so see the board as the hooks left it.
 * Two templates walk the cells and the edges with a pointer to the hook and hand its arguments on.
 * The board and the combo count belong to the current manager, which must be set before a call
 * that uses them.
 */
#include "board/QuorlRelay.h"

#include "board/BrizzGameManager.h"
#include "board/LevelRules.h"
#include "board/types/SubPanelDefinition.h"

namespace marlune {
namespace {

// Goes cell by cell and tells the piece before the panel. An empty cell tells its panel only. The
// panel's type is looked up after the piece's hook has run, so a change made by that hook already
// counts.
template <class... Args>
void TellCells(void (PieceDefinition::*pieceHook)(Board&, Args...),
               void (PanelDefinition::*panelHook)(BoardPanel&, Args...), Args... args) {
    for (Board* cell : QuorlUtils::cgm->board) {
        if (cell->isFilled()) {
            (cell->pd()->*pieceHook)(*cell, args...);
        }
        (cell->pnd()->*panelHook)(cell->panel, args...);
    }
}

template <class... Args>
void TellEdges(void (SubPanelDefinition::*hook)(SubBoardPanel&, Args...), Args... args) {
    for (const Grid<SubBoardPanel>* edges : {&QuorlUtils::cgm->subPanelH, &QuorlUtils::cgm->subPanelV}) {
        for (SubBoardPanel* edge : *edges) {
            // An edge may have no type, and is then passed over.
            if (SubPanelDefinition* type = edge->spnd()) {
                (type->*hook)(*edge, args...);
            }
        }
    }
}

}  // namespace

void QuorlRelay::onPreGameStart() {
    // An event left out of this list would keep the subscribers of the board before, so a new
    // event in the class belongs here too.
    const std::initializer_list<EventBase*> lists{
        &dlgOnGameStart,  &dlgOnPlayerMove, &dlgOnNoMoreMoves,  &dlgOnBoardReset,       &dlgOnBoardStabilize,
        &dlgOnScoreIssue, &dlgOnPieceClick, &dlgOnPanelClick,   &dlgOnPieceDoubleClick, &dlgOnCombo,
        &dlgOnComboEnd,   &dlgBoardCheck,   &dlgOnPieceDestory, &dlgOnPanelDestory,     &dlgOnSubPanelDestory};
    for (EventBase* list : lists) {
        list->Clear();
    }
}

void QuorlRelay::onGameStart() {
    for (Board* cell : QuorlUtils::cgm->board) {
        cell->onGameStart();
    }
    TellEdges(&SubPanelDefinition::onGameStart);
    dlgOnGameStart.RaiseAsListed();
}

void QuorlRelay::onPlayerMove() {
    TellCells(&PieceDefinition::onPlayerMove, &PanelDefinition::onPlayerMove);
    TellEdges(&SubPanelDefinition::onPlayerMove);
    dlgOnPlayerMove.RaiseAsListed();
}

void QuorlRelay::onBoardCheck() {
    TellCells(&PieceDefinition::onBoardCheck, &PanelDefinition::onBoardCheck);
    TellEdges(&SubPanelDefinition::onBoardCheck);
    dlgBoardCheck.RaiseAsListed();
}

void QuorlRelay::onBoardStabilize(bool isPlayerMoved) {
    // Comes first so that the hooks and subscribers below start with currentCombo back at 0.
    onComboEnd();
    TellCells(&PieceDefinition::onBoardStabilize, &PanelDefinition::onBoardStabilize, isPlayerMoved);
    TellEdges(&SubPanelDefinition::onBoardStabilize, isPlayerMoved);
    QuorlUtils::gwc->EndMagicCaneCleansing();
    dlgOnBoardStabilize.RaiseAsListed(isPlayerMoved);
}

void QuorlRelay::onComboEnd() {
    // Raised before the reset, so that the subscribers get the final count.
    dlgOnComboEnd.RaiseAsListed(QuorlUtils::cgm->currentCombo);
    QuorlUtils::cgm->currentCombo = 0;
}

void QuorlRelay::onPieceClick(int x, int y) {
    Board& cell = QuorlUtils::cgm->board(x, y);
    if (cell.isFilled()) {
        cell.pd()->onPieceClicked(*cell.piece());
    }
    // A click on a piece counts for its panel as well, so dlgOnPanelClick is raised before
    // dlgOnPieceClick.
    onPanelClick(x, y);
    // Asked again because the hooks and subscribers called above may have emptied the cell.
    if (cell.isFilled()) {
        cell.pd()->onPlayAnim(*cell.piece(), AllEnum::PiecePlayAnim::PPA_PlaySmile, true);
    }
    dlgOnPieceClick.RaiseAsListed(x, y);
}

void QuorlRelay::onPanelClick(int x, int y) {
    Board& cell = QuorlUtils::cgm->board(x, y);
    cell.pnd()->onPanelClicked(cell.panel);
    dlgOnPanelClick.RaiseAsListed(x, y);
}

void QuorlRelay::onPieceDoubleClick(int x, int y) {
    Board& cell = QuorlUtils::cgm->board(x, y);
    if (cell.isFilled()) {
        cell.pd()->onPieceDoubleClicked(*cell.piece());
    }
    dlgOnPieceDoubleClick.RaiseAsListed(x, y);
}

int QuorlRelay::onScoreIssue(int scoreGain, int x, int y) {
    // Subscribers write to this by reference. With a gain of 30 and a bonus set to 10 the result
    // is 40, and if nobody sets it the gain comes back unchanged.
    int bonus = 0;
    dlgOnScoreIssue.RaiseAsListed(scoreGain, x, y, bonus);
    return scoreGain + bonus;
}

void QuorlRelay::onPieceDestory(PieceDefinition* pd, int slotNum, CellPos arrayRef) {
    dlgOnPieceDestory.RaiseAsListed(pd, slotNum, arrayRef.x, arrayRef.y);
}

void QuorlRelay::OnPanelDestory(PanelDefinition* pd, CellPos arrayRef) {
    dlgOnPanelDestory.RaiseAsListed(pd, arrayRef.x, arrayRef.y);
}

void QuorlRelay::OnSubPanelDestory(SubPanelDefinition* subpd, CellPos arrayRef) {
    dlgOnSubPanelDestory.RaiseAsListed(subpd, arrayRef.x, arrayRef.y);
}

}  // namespace marlune
