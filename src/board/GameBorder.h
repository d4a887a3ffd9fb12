// All the pieces of frame that one cell can show. Each group's sprites stand in the order of its enumeration.
#pragma once

#include <vector>

#include "board/BoardEnums.h"
#include "engine/scene/Component.h"

namespace marlune {

class SpriteRenderer;

namespace AllEnum {
// Each value is the index of its sprite in GO_LineArrs, so LBT_LeftTop picks the one at 4. Moving
// or inserting a value calls for the same change among the children of "Line".
enum class LineBorderType {
    LBT_TopLeft,
    LBT_TopRight,
    LBT_RightTop,
    LBT_RightBottom,
    LBT_LeftTop,
    LBT_LeftBottom,
    LBT_BottomLeft,
    LBT_BottomRight
};
enum class CornerBorderType { CBT_LeftTop, CBT_LeftBottom, CBT_RightTop, CBT_RightBottom };
enum class InteriorBorderType { IBT_LeftTop, IBT_LeftBottom, IBT_RightTop, IBT_RightBottom };
// N is the fillet inside a hole, W the corner round a cell.
enum class OutCornerBorderType {
    // The N values take 0 to 3 and the W values 4 to 7 in the same order, so a corner's W index is
    // its N index plus 4.
    OCBT_LeftTop_N,
    OCBT_LeftBottom_N,
    OCBT_RightTop_N,
    OCBT_RightBottom_N,
    OCBT_LeftTop_W,
    OCBT_LeftBottom_W,
    OCBT_RightTop_W,
    OCBT_RightBottom_W
};
enum class OutLineBorderType {
    OLBT_TopLeft,
    OLBT_TopRight,
    OLBT_RightTop,
    OLBT_RightBottom,
    OLBT_LeftTop,
    OLBT_LeftBottom,
    OLBT_BottomLeft,
    OLBT_BottomRight,
    // These follow at 8 to 11, and only the top and bottom sides have them.
    OLBT_TopLeft_W,
    OLBT_TopRight_W,
    OLBT_BottomLeft_W,
    OLBT_BottomRight_W
};
}  // namespace AllEnum

// A setter switches one sprite and leaves the others as they are, so a caller that changes a
// cell's frame must also turn off the pieces that no longer apply.
class GameBorder : public Component {
public:
    void SetActiveByLBT(AllEnum::LineBorderType lbt, bool active) { Show(GO_LineArrs, lbt, active); }
    void SetActiveByCBT(AllEnum::CornerBorderType cbt, bool active) { Show(GO_CornerArrs, cbt, active); }
    void SetActiveByIBT(AllEnum::InteriorBorderType ibt, bool active) { Show(GO_InteriorArrs, ibt, active); }
    void SetActiveByOCBT(AllEnum::OutCornerBorderType ocbt, bool active) { Show(GO_OutCornerArrs, ocbt, active); }
    void SetActiveByOLBT(AllEnum::OutLineBorderType olbt, bool active) { Show(GO_OutLineArrs, olbt, active); }

    Ref<Board> master;

protected:
    void OnCreated() override;

private:
    using Sprites = std::vector<Ref<SpriteRenderer>>;

    Sprites CollectHidden(std::string_view group) const;
    // Works for each of the enumerations above, as the cast makes the value a plain index.
    template <class Piece>
    static void Show(const Sprites& sprites, Piece piece, bool active) {
        ShowAt(sprites, static_cast<std::size_t>(piece), active);
    }
    static void ShowAt(const Sprites& sprites, std::size_t index, bool active);

    // These lists are filled in OnCreated. Until then they are empty and the setters do nothing.
    Sprites GO_LineArrs;
    Sprites GO_CornerArrs;
    Sprites GO_InteriorArrs;
    Sprites GO_OutCornerArrs;
    Sprites GO_OutLineArrs;
};

}  // namespace marlune
