// How a cell finds its neighbours and the edges that it shares with them.
#include "board/BrizzGameManager.h"
#include "engine/base/PickOne.h"

namespace marlune {
namespace {

using enum BoardDirection;

// Ties a direction to the cell's pointer, the getter of its edge and the grid step on a square
// board, so that one loop can serve all eight directions.
struct Link {
    Board* Board::*neighbour;
    SubBoardPanel* (Board::*edge)() const;
    CellPos step;
};

// In the order of BoardDirection.
constexpr std::array<Link, 8> kLinks{{
    {&Board::top, &Board::subPanelTop, {0, 1}},
    {&Board::bottom, &Board::subPanelBottom, {0, -1}},
    {&Board::left, &Board::subPanelLeft, {-1, 0}},
    {&Board::right, &Board::subPanelRight, {1, 0}},
    {&Board::bottomRight, &Board::subPanelBottomRight, {1, -1}},
    {&Board::bottomLeft, &Board::subPanelBottomLeft, {-1, -1}},
    {&Board::topLeft, &Board::subPanelTopLeft, {-1, 1}},
    {&Board::topRight, &Board::subPanelTopRight, {1, 1}},
}};

constexpr std::array kNeighbourOrder{Top, Bottom, Right, Left, BottomRight, BottomLeft, TopRight, TopLeft};

// Opposite sides have different owner slots, so the two cells at an edge register without
// overwriting one another. The lower cell takes slot 0 through its Top, the upper one slot 1
// through its Bottom.
struct Side {
    BoardDirection direction;
    std::size_t ownerSlot;
    SubPanelType orientation;
};

// In the order in which a hit reaches them.
constexpr std::array<Side, 8> kSides{{
    {Top, 0, SubPanelType::Vertical},
    {Bottom, 1, SubPanelType::Vertical},
    {Left, 1, SubPanelType::Horizontal},
    {Right, 0, SubPanelType::Horizontal},
    {TopLeft, 1, SubPanelType::TLBR},
    {BottomRight, 0, SubPanelType::TLBR},
    {TopRight, 0, SubPanelType::TRBL},
    {BottomLeft, 1, SubPanelType::TRBL},
}};

const Link& LinkOf(BoardDirection direction) {
    return kLinks.at(static_cast<std::size_t>(direction));
}

// Relies on the four diagonals standing together in the enum, as they do in kLinks.
bool IsDiagonal(BoardDirection direction) {
    return direction >= BottomRight && direction <= TopRight;
}

// On a hexagon board, even columns stand half a cell higher than odd ones.
int ColumnLift(CellPos cell) {
    return cell.x % 2 == 0 ? 1 : 0;
}

}  // namespace

bool Board::HasSide(BoardDirection bd) const {
    return bd == Top || bd == Bottom || (gm.IsHexagon() ? IsDiagonal(bd) : bd == Left || bd == Right);
}

void Board::initNeighbourReferences() {
    allNeighbourBoards.clear();
    for (const BoardDirection direction : kNeighbourOrder) {
        const Link& link = LinkOf(direction);
        CellPos step = link.step;
        if (gm.IsHexagon() && IsDiagonal(direction)) {
            // The row of a sideways neighbour depends on the column. From (2, 3) the upper right
            // cell is (3, 4) and the lower right (3, 3); from (3, 3) they are (4, 3) and (4, 2).
            step.y = ColumnLift(arrayRef) + std::min(step.y, 0);
        }
        // Square boards link the diagonal cells too, though HasSide denies them; hexagon boards
        // leave left and right null.
        const bool isLinked = HasSide(direction) || !gm.IsHexagon();
        this->*link.neighbour = isLinked ? gm.board.Find(arrayRef.x + step.x, arrayRef.y + step.y) : nullptr;
        if (Board* neighbour = NeighbourToward(direction)) {
            allNeighbourBoards.push_back(neighbour);
        }
    }
}

void Board::syncSubPanelReference() {
    allSubPanels.clear();
    for (const Side& side : kSides) {
        if (HasSide(side.direction)) {
            SubBoardPanel* edge = getSubPanelFrom(side.direction);
            edge->masters[side.ownerSlot] = this;
            const bool isHexagonLid = gm.IsHexagon() && side.orientation == SubPanelType::Vertical;
            // Both cells at an edge write the same value here, so the order in which cells are
            // synced does not matter.
            edge->spt = isHexagonLid ? SubPanelType::Horizontal : side.orientation;
            allSubPanels.push_back(edge);
        }
    }
}

Board* Board::boardEnumToReference(BoardDirection bd) const {
    return bd >= Top && bd < Null ? this->*LinkOf(bd).neighbour : nullptr;
}

bool Board::IsNeighbour(const Board& other) const {
    return std::ranges::count(allNeighbourBoards, &other) > 0;
}

BoardDirection Board::neighbourBoardToEnum(const Board* cell) const {
    const auto link = std::ranges::find(kLinks, cell, [this](const Link& each) { return this->*each.neighbour; });
    // Null is answered apart, because at the rim of the board it would match the first missing
    // neighbour.
    return cell == nullptr ? Null : static_cast<BoardDirection>(link - kLinks.begin());
}

Board* Board::getBoardFromDirection(BoardDirection bd, int distance) const {
    const BoardList cells = getAllBoardInDirection(bd);
    // A distance below 1 counts as 1, and it is raised before the subtraction so that the unsigned
    // index cannot wrap. Distance 3 reads index 2.
    const std::size_t index = std::max(distance, 1) - 1;
    return index < cells.size() ? cells[index] : nullptr;
}

// Nearest first, without this cell. Asking each cell for its own link keeps a hexagon diagonal
// straight although the row step changes with the column.
BoardList Board::getAllBoardInDirection(BoardDirection bd) const {
    BoardList cells;
    for (Board* cell = boardEnumToReference(bd); cell != nullptr; cell = cell->boardEnumToReference(bd)) {
        cells.push_back(cell);
    }
    return cells;
}

BoardList Board::getAllBoardInDirectionNoEmpty(BoardDirection bd) const {
    BoardList cells = getAllBoardInDirection(bd);
    // Cells beyond an empty one stay in the list.
    std::erase_if(cells, [](const Board* cell) { return cell->IsEmptyType(); });
    return cells;
}

void Board::CollectRun(BoardDirection bd, int colour, BoardList& run) const {
    for (Board* cell = NeighbourToward(bd); cell != nullptr; cell = cell->NeighbourToward(bd)) {
        // The edge facing back is the one that the run crosses, so it can end the run. The piece
        // is read after the cell is known to be matchable.
        if (!cell->canBeMatched(*cell->getSubPanelFrom(Opposite(bd))) || cell->piece()->slotNum != colour) {
            return;
        }
        run.push_back(cell);
    }
}

Board* Board::RandomNeighbourBoard() const {
    BoardList cells{left, right, top, bottom};
    std::erase_if(cells, [](const Board* cell) { return cell == nullptr || !cell->panel.isSwitchable(); });
    return cells.empty() ? nullptr : PickOne(cells);
}

SubBoardPanel* Board::getSubPanelFrom(BoardDirection bd) const {
    return bd >= Top && bd < Null ? (this->*LinkOf(bd).edge)() : nullptr;
}

SubBoardPanel* Board::getSubPanelBetween(const Board* neighbour) const {
    return getSubPanelFrom(neighbourBoardToEnum(neighbour));
}

// The top edge of (2, 3) is entry (2, 4), which cell (2, 4) finds as its bottom edge.
SubBoardPanel* Board::subPanelTop() const {
    return gm.subPanelV.Find(arrayRef.x, arrayRef.y + 1);
}

SubBoardPanel* Board::subPanelBottom() const {
    return gm.subPanelV.Find(arrayRef.x, arrayRef.y);
}

SubBoardPanel* Board::subPanelLeft() const {
    return gm.subPanelH.Find(arrayRef.x, arrayRef.y);
}

SubBoardPanel* Board::subPanelRight() const {
    return gm.subPanelH.Find(arrayRef.x + 1, arrayRef.y);
}

// The last argument picks the second set of slanted edges, which the layout fills from its
// alternative left-right arrays.
SubBoardPanel* Board::subPanelTopLeft() const {
    return gm.subPanelH.Find(arrayRef.x, arrayRef.y + 1, 1);
}

// A hexagon cell has no left side, so the entry at its own position serves the lower left.
SubBoardPanel* Board::subPanelBottomLeft() const {
    return subPanelLeft();
}

// From (2, 3) this is entry (3, 4), which the upper right neighbour (3, 4) finds as its lower left
// edge.
SubBoardPanel* Board::subPanelTopRight() const {
    return gm.subPanelH.Find(arrayRef.x + 1, arrayRef.y + ColumnLift(arrayRef));
}

SubBoardPanel* Board::subPanelBottomRight() const {
    return gm.subPanelH.Find(arrayRef.x + 1, arrayRef.y + ColumnLift(arrayRef), 1);
}

}  // namespace marlune
