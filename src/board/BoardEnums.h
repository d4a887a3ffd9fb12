// The small value types that the board, its pieces and the level all speak in. Level files store the numbers.
#pragma once

#include <typeinfo>
#include <vector>

#include "engine/reflect/Enum.h"

namespace marlune {

class Board;

MARLUNE_ENUM(BoardType, Square, Hexagon);
MARLUNE_ENUM(NewPieceMethod, Appear, FallByGravity);
// Each has the number of the BoardDirection that pieces fall in.
MARLUNE_ENUM(Gravity, UP, DOWN, LEFT, RIGHT);
enum class BoardDirection { Top, Bottom, Left, Right, BottomRight, BottomLeft, TopLeft, TopRight, Null };
// The way in which a piece travels as it enters the cell under test.
enum class Check { UP, DOWN, LEFT, RIGHT, TopRight, TopLeft, BottomLeft, BottomRight };
// How an edge lies; named after the line that joins its two cells.
enum class SubPanelType { Vertical, Horizontal, TRBL, TLBR };

namespace AllEnum {
enum class GameStatus {
    GS_LoadData,
    GS_ChooseFish,
    GS_Prepare,
    GS_Start,
    GS_Playing,
    GS_Pause,
    GS_ProSettlement,
    GS_Settlement,
    GS_Over
};
enum class FishFeedbackType { None, FFBT_TwoThird, FFBT_AHalf, FFBT_OneThird };
MARLUNE_ENUM(PanelMoveType, PMT_None, PMT_ByGravity, PMT_RandomMove);
enum class GamePieceColor { GPC_Blue, GPC_Yellow, GPC_Purple, GPC_Red, GPC_Green, GPC_Orange };
enum class PiecePlayAnim { PPA_PlaySmile, PPA_PlayExtra, PPA_PlaySuggest };
}  // namespace AllEnum

// Names a cell: its column from the left and its row from the bottom.
struct CellPos {
    int x = 0;
    int y = 0;

    bool operator==(const CellPos&) const = default;
};

// Cells live as long as their board manager. Keep one in a Ref<Board> anywhere else.
using BoardList = std::vector<Board*>;

// The cells of one colour in line with an origin, which is in no list. Each list is empty or holds two or more.
struct MatchRuns {
    BoardList linkedCubesX;
    BoardList linkedCubesY;
    BoardList linkedCubesTRBL;
    BoardList linkedCubesTLBR;
    BoardList linkedCubesXY;

    // How many of the four axes have at least this many cells.
    int AxesWithAtLeast(std::size_t cells) const;
};

BoardDirection Opposite(BoardDirection direction);

// Whether a piece, panel or edge type is one of the given classes, and not one derived from it. False for null.
template <class... Types, class Definition>
bool IsExactly(const Definition* type) {
    return type != nullptr && ((typeid(*type) == typeid(Types)) || ...);
}

}  // namespace marlune
