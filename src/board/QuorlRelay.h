// Tells everyone what happens on the board: first the types of its pieces, panels and edges, then the subscribers.
//
//     QuorlRelay::dlgOnCombo.Add(this, &ComboViewControl::OnCombo);
//
// The lists are emptied when a board manager is created, so subscribe after that. A broadcast calls its list as it
// stood when the broadcast began.
#pragma once

#include "board/BoardEnums.h"
#include "engine/base/Event.h"

namespace marlune {

class PanelDefinition;
class PieceDefinition;
class SubPanelDefinition;

class QuorlRelay {
public:
    using onEventDelegate = Event<>;
    using onEventBoardCheck = Event<>;
    using onEventDelegateBool = Event<bool /*isPlayeMove*/>;
    using onEventDelegateCombo = Event<int /*combo*/>;
    using onEventDelegateClick = Event<int /*x*/, int /*y*/>;
    // A subscriber sets the bonus, which is added to the gain. Only the last one's counts.
    using onEventDelegateScore = Event<int /*num*/, int /*x*/, int /*y*/, int& /*bonus*/>;
    using onEventPieceDestory = Event<PieceDefinition*, int /*slotNum*/, int /*x*/, int /*y*/>;
    using onEventPanelDestory = Event<PanelDefinition*, int /*x*/, int /*y*/>;
    using onEventSubPanelDestory = Event<SubPanelDefinition*, int /*x*/, int /*y*/>;

    static inline onEventDelegate dlgOnGameStart;
    static inline onEventDelegate dlgOnPlayerMove;
    static inline onEventDelegate dlgOnNoMoreMoves;
    static inline onEventDelegate dlgOnBoardReset;
    static inline onEventDelegateBool dlgOnBoardStabilize;
    static inline onEventDelegateScore dlgOnScoreIssue;
    static inline onEventDelegateClick dlgOnPieceClick;
    static inline onEventDelegateClick dlgOnPanelClick;
    static inline onEventDelegateClick dlgOnPieceDoubleClick;
    static inline onEventDelegateCombo dlgOnCombo;
    static inline onEventDelegateCombo dlgOnComboEnd;
    static inline onEventBoardCheck dlgBoardCheck;
    static inline onEventPieceDestory dlgOnPieceDestory;
    // For every hit that wears a layer, whether or not the layer survives it.
    static inline onEventPanelDestory dlgOnPanelDestory;
    static inline onEventSubPanelDestory dlgOnSubPanelDestory;

    static void onPreGameStart();
    static void onGameStart();
    static void onPlayerMove();
    static void onBoardCheck();
    // Ends the combo first.
    static void onBoardStabilize(bool isPlayerMoved);
    static void onCombo(int comboNum) { dlgOnCombo.RaiseAsListed(comboNum); }
    static void onComboEnd();
    static void onNoMoreMoves() { dlgOnNoMoreMoves.RaiseAsListed(); }
    static void onBoardReset() { dlgOnBoardReset.RaiseAsListed(); }
    static void onPieceClick(int x, int y);
    static void onPanelClick(int x, int y);
    static void onPieceDoubleClick(int x, int y);
    static int onScoreIssue(int scoreGain, int x, int y);
    static void onPieceDestory(PieceDefinition* pd, int slotNum, CellPos arrayRef);
    static void OnPanelDestory(PanelDefinition* pd, CellPos arrayRef);
    static void OnSubPanelDestory(SubPanelDefinition* subpd, CellPos arrayRef);
};

}  // namespace marlune
