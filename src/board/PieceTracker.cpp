/*
 * Turns presses, entries and taps on a piece into swaps, single clicks and double clicks for the
 * board manager. The drag and the selection are static, so the piece where a gesture starts can
 * hand it to the piece where it ends, while each piece keeps its own tap timer. A slide runs from
 * OnPointerPress to OnPointerEnter. A tap goes through OnPointerTap, and OnFrame settles whether
 * it stayed single.
 */
#include "board/PieceTracker.h"

#include "board/BoardGuide.h"
#include "board/BrizzGameManager.h"
#include "engine/base/Time.h"

namespace marlune {

void PieceTracker::ForgetGesture() {
    isBeingDragged = false;
    isBeingClicked = false;
}

void PieceTracker::OnActivated() {
    isIgnoreGuide = true;
    ForgetTap();
}

void PieceTracker::ForgetTap() {
    m_FirstDown = false;
    m_LastDownTime = 0;
}

bool PieceTracker::TakesInput() const {
    return QuorlUtils::cgm->AcceptsClicks() && !QuorlUtils::cgm->IsUsingProp && isIgnoreGuide;
}

bool PieceTracker::IsNextTo(CellPos other) const {
    return QuorlUtils::cgm->iBoard(other).IsNeighbour(QuorlUtils::cgm->iBoard(arrayRef));
}

void PieceTracker::OnPointerPress() {
    m_PressMadeMove = false;
    if (TakesInput()) {
        dragOrigin = arrayRef;
        isBeingDragged = true;
    }
}

void PieceTracker::OnPointerEnter() {
    if (!TakesInput() || !isBeingDragged || dragOrigin == arrayRef) {
        return;
    }
    if (IsNextTo(dragOrigin)) {
        if (BoardGuide::IsGuiding()) {
            BoardGuide::PieceSlidingGuideJudge(dragOrigin, arrayRef);
        }
        m_PressMadeMove = QuorlUtils::cgm->draggedFromHere(dragOrigin, arrayRef);
    }
    // The first other piece entered ends the gesture, neighbour or not, so one press makes at most
    // one move.
    ForgetGesture();
    QuorlUtils::cgm->CloseSelectBoard();
}

void PieceTracker::OnPointerTap() {
    if (!TakesInput() || m_PressMadeMove) {
        return;
    }
    if (!m_FirstDown) {
        m_FirstDown = true;
        m_LastDownTime = 0;
        // Runs at the first tap, without waiting to learn whether a second follows.
        SelectOrSwap();
    } else if (m_LastDownTime < m_DoubleClickTime) {
        ForgetTap();
        QuorlUtils::cgm->OnPieceDoubleClick(arrayRef.x, arrayRef.y);
        QuorlUtils::cgm->CloseSelectBoard();
    }
}

void PieceTracker::SelectOrSwap() {
    // While the guide runs, a tap on a neighbour only moves the selection there.
    if (isBeingClicked && IsNextTo(ClickOrigin) && !BoardGuide::IsGuiding()) {
        QuorlUtils::cgm->draggedFromHere(ClickOrigin, arrayRef);
        QuorlUtils::cgm->CloseSelectBoard();
        isBeingClicked = false;
    } else {
        isBeingClicked = true;
        ClickOrigin = arrayRef;
        QuorlUtils::cgm->ShowSelectBoard(arrayRef);
    }
}

void PieceTracker::OnFrame() {
    if (!isIgnoreGuide || !m_FirstDown) {
        return;
    }
    m_LastDownTime += Time::DeltaTime();
    // A second tap after 0.3 seconds makes a double click. If none comes, the frame that brings
    // the sum to 0.5 reports a single one.
    if (m_LastDownTime >= m_DoubleClickTime) {
        ForgetTap();
        QuorlUtils::cgm->OnPieceClick(arrayRef.x, arrayRef.y);
    }
}

}  // namespace marlune
