/*
 * Draws the board's frame by giving one pooled frame object to each cell and switching its pieces
 * on or off. InitBorder walks the cells of the global board, so they must be built and their holes
 * known before it runs. A cell is treated as four quarters under one rule: FrameQuarter looks at
 * the three neighbours of a quarter and picks the pieces, with kQuarters supplying the names for
 * that corner. A filled cell draws its own outline, while a hole draws the rounding and rims
 * inside itself, so both sides of an edge must agree on who draws what.
 */
#include "board/BorderManager.h"

#include "board/BrizzGameManager.h"
#include "core/resource/ObjectPool.h"

namespace marlune {
namespace {

using enum BoardDirection;
using enum AllEnum::LineBorderType;
using enum AllEnum::CornerBorderType;
using enum AllEnum::InteriorBorderType;
using enum AllEnum::OutCornerBorderType;
using enum AllEnum::OutLineBorderType;

// Multiplies the board's cell size: a size of 4 gives frames a scale of 3.002.
constexpr float kFrameScale = 0.7505f;

// A quarter of a cell: the three ways out of it, and its pieces. Its cap is the top or bottom of the cell.
struct Quarter {
    BoardDirection cap;
    BoardDirection side;
    BoardDirection diagonal;
    AllEnum::LineBorderType capLine;
    AllEnum::LineBorderType sideLine;
    AllEnum::CornerBorderType corner;
    AllEnum::InteriorBorderType interior;
    AllEnum::OutCornerBorderType fillet;
    AllEnum::OutCornerBorderType outerCorner;
    AllEnum::OutLineBorderType holeRim;
    AllEnum::OutLineBorderType sideRim;
    AllEnum::OutLineBorderType capRim;
};

constexpr std::array<Quarter, 4> kQuarters{{
    {Top, Left, TopLeft, LBT_TopLeft, LBT_LeftTop, CBT_LeftTop, IBT_LeftTop, OCBT_LeftTop_N, OCBT_LeftTop_W,
     OLBT_TopLeft, OLBT_LeftTop, OLBT_TopLeft_W},
    {Top, Right, TopRight, LBT_TopRight, LBT_RightTop, CBT_RightTop, IBT_RightTop, OCBT_RightTop_N, OCBT_RightTop_W,
     OLBT_TopRight, OLBT_RightTop, OLBT_TopRight_W},
    {Bottom, Left, BottomLeft, LBT_BottomLeft, LBT_LeftBottom, CBT_LeftBottom, IBT_LeftBottom, OCBT_LeftBottom_N,
     OCBT_LeftBottom_W, OLBT_BottomLeft, OLBT_LeftBottom, OLBT_BottomLeft_W},
    {Bottom, Right, BottomRight, LBT_BottomRight, LBT_RightBottom, CBT_RightBottom, IBT_RightBottom, OCBT_RightBottom_N,
     OCBT_RightBottom_W, OLBT_BottomRight, OLBT_RightBottom, OLBT_BottomRight_W},
}};

// The quarter of a filled cell with nothing around it gets corner and outerCorner. With only the
// cap open to a hole it gets interior but no line: that hole sees this cell as its own cap, with
// filled cells at its side and diagonal, and draws corner, interior and fillet there.
void FrameQuarter(const Board& cell, const Quarter& quarter, GameBorder& border) {
    const bool isCapOpen = cell.isEmptyType(quarter.cap);
    const bool isSideOpen = cell.isEmptyType(quarter.side);
    const bool isDiagonalOpen = cell.isEmptyType(quarter.diagonal);
    if (cell.IsEmptyType()) {
        const bool isWalledIn = !isCapOpen && !isSideOpen;
        border.SetActiveByCBT(quarter.corner, isWalledIn && !isDiagonalOpen);
        border.SetActiveByIBT(quarter.interior, isWalledIn && !isDiagonalOpen);
        border.SetActiveByOCBT(quarter.fillet, isWalledIn);
        border.SetActiveByOLBT(quarter.holeRim, !isCapOpen && isSideOpen && !isDiagonalOpen);
        return;
    }
    const bool runsAlongCap = isCapOpen && !isSideOpen && isDiagonalOpen;
    const bool runsAlongSide = !isCapOpen && isSideOpen && isDiagonalOpen;
    border.SetActiveByLBT(quarter.capLine, runsAlongCap);
    border.SetActiveByLBT(quarter.sideLine, runsAlongSide);
    border.SetActiveByCBT(quarter.corner, isCapOpen && isSideOpen);
    border.SetActiveByIBT(quarter.interior, !isCapOpen || !isSideOpen);
    border.SetActiveByOCBT(quarter.outerCorner, isCapOpen && isSideOpen && isDiagonalOpen);
    border.SetActiveByOLBT(quarter.sideRim, runsAlongSide);
    // Next to a hole, it is the hole that draws this rim.
    border.SetActiveByOLBT(quarter.capRim, runsAlongCap && cell.boardEnumToReference(quarter.cap) == nullptr);
}

}  // namespace

void BorderManager::InitBorder() {
    const BrizzGameManager& manager = *QuorlUtils::cgm;
    // One list per column. A cell's row is its place in that list only if the board is visited
    // with rows rising within a column.
    m_GamBorderArr.assign(manager.boardWidth, {});
    for (Board* cell : manager.board) {
        GameBorder& border = CreateBorder(*cell, manager.size * kFrameScale);
        SetBoardBorder(cell, border);
        m_GamBorderArr[cell->arrayRef.x].push_back(border);
    }
}

GameBorder& BorderManager::CreateBorder(Board& board, float size) {
    SceneObject& frame = *ObjectPool::Instance().GetGo("Prefabs/Model/Quorl", "GameBorder");
    frame.SetParent(Object(), KeepPose::Local);
    // A pooled frame may still have the pose of its last use, so position, rotation and scale are
    // all set anew.
    frame.SetLocalPosition(board.localPos);
    frame.SetLocalRotation(kNoRotation);
    frame.SetLocalScale(Vec3(size));
    GameBorder& border = frame.GetOrAddComponent<GameBorder>();
    border.master = board;
    return border;
}

void BorderManager::SetBoardBorder(const Board* board, GameBorder& gameBorder) {
    if (board == nullptr) {
        return;
    }
    for (const Quarter& quarter : kQuarters) {
        FrameQuarter(*board, quarter, gameBorder);
    }
}

}  // namespace marlune
