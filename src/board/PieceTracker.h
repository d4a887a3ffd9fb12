// Sits on every piece's skin and turns touches into moves: a slide onto a neighbour, or a tap and a tap on a neighbour.
// Two quick taps on one piece are a double tap; one alone becomes a single tap once that time has passed.
#pragma once

#include "board/BoardEnums.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace marlune {

class PieceTracker : public Component, public TouchHandler {
public:
    // Drops the drag and the selection, which all pieces share.
    static void ForgetGesture();

    void OnPointerPress() override;
    void OnPointerEnter() override;
    void OnPointerRelease() override { isBeingDragged = false; }
    void OnPointerTap() override;

    CellPos arrayRef;
    // The tutorial clears this on the pieces that the player may not touch.
    bool isIgnoreGuide = true;

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    static constexpr float m_DoubleClickTime = 0.5f;

    bool TakesInput() const;
    bool IsNextTo(CellPos other) const;
    void SelectOrSwap();
    void ForgetTap();

    static inline bool isBeingDragged = false;
    static inline CellPos dragOrigin{0, 0};
    static inline bool isBeingClicked = false;
    static inline CellPos ClickOrigin{0, 0};
    // The swapped piece slides under the finger, so the touch that made a slide move ends over the piece it began on.
    // That is no tap. A slide that was refused moved nothing, and its touch can still be one.
    static inline bool m_PressMadeMove = false;

    bool m_FirstDown = false;
    float m_LastDownTime = 0;
};

}  // namespace marlune
