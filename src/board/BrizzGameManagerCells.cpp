// Where cells lie, how far apart they are, and the random picks among them.
#include "board/BrizzGameManager.h"
#include "board/PieceTracker.h"
#include "engine/base/PickOne.h"
#include "engine/base/Random.h"
#include "pieces/NormalPiece.h"

namespace marlune {

// Centres the board on its own origin: with 4 by 4 square cells of size 4, cell (0, 0) lies at
// (-6, -6) and cell (3, 3) at (6, 6). On a hexagon board even columns go up and odd ones down by a
// quarter cell, so neighbouring columns stand half a cell apart in height.
Vec3 BrizzGameManager::LocalCellPosition(CellPos cell) const {
    Vec3 place{cell.x - boardWidth * 0.5f + 0.5f, cell.y - boardHeight * 0.5f + 0.5f, 0};
    if (IsHexagon()) {
        place.x *= kHexagonColumnRatio;
        place.y += cell.x % 2 == 0 ? 0.25f : -0.25f;
    }
    return place * size;
}

void BrizzGameManager::refreshPosition() {
    for (Board* cell : board) {
        cell->refreshBoardPosition();
    }
}

int BrizzGameManager::ranType() const {
    // The number of skins on the first piece type caps the level's colours: with 6 colours and 5
    // skins the bound is 5.
    return Random::Range(0, std::min(NumOfActiveType, static_cast<int>(pieceTypes.at(0)->skin.size())));
}

int BrizzGameManager::GetBoardDistace(CellPos bPosA, CellPos bPosB) const {
    const int columns = std::abs(bPosA.x - bPosB.x);
    if (!IsHexagon()) {
        return columns + std::abs(bPosA.y - bPosB.y);
    }
    // Each step to another column also climbs or drops half a cell.
    const auto halfCellsUp = [](CellPos cell) { return 2 * cell.y + (cell.x % 2 == 0 ? 1 : 0); };
    // From (0, 0) to (1, 2) is 3 half cells: the step to the next column covers 1, and the other 2
    // make one straight step, so the distance is 2. The division is exact, as half cells and
    // columns are both odd or both even.
    const int halfCells = std::abs(halfCellsUp(bPosA) - halfCellsUp(bPosB));
    return columns + std::max(halfCells - columns, 0) / 2;
}

int BrizzGameManager::GetBoardDistace(const Board& boardA, const Board& boardB) const {
    return GetBoardDistace(boardA.arrayRef, boardB.arrayRef);
}

BoardList BrizzGameManager::GetBoardsByDistance(CellPos point, int dist) const {
    BoardList cells = board.All();
    std::erase_if(cells, [&](const Board* cell) { return GetBoardDistace(point, cell->arrayRef) > dist; });
    return cells;
}

BoardList BrizzGameManager::GetBoardsByDistance(const Board& point, int dist) const {
    return GetBoardsByDistance(point.arrayRef, dist);
}

Board* BrizzGameManager::getRandomBoard() {
    return PickConvertible(&Board::isSettlementSelect);
}

Board* BrizzGameManager::GetGwRandomBoard() {
    return PickConvertible(&Board::isGwPropSelect);
}

// isTaken names the flag that this kind of pick uses, so a cell given by one kind can still be
// given by the other.
Board* BrizzGameManager::PickConvertible(bool Board::*isTaken) {
    BoardList candidates = board.All();
    std::erase_if(candidates, [isTaken](const Board* cell) {
        return !IsExactly<NormalPiece>(cell->pd()) || !cell->pnd()->isSpecialChange || cell->*isTaken;
    });
    if (candidates.empty()) {
        return nullptr;
    }
    Board* picked = PickOne(candidates);
    picked->*isTaken = true;
    return picked;
}

void BrizzGameManager::ShowSelectBoard(CellPos arrayRef) {
    if (!SelectBoardGO) {
        SelectBoardGO = selectBoard->Clone(Object());
        QuorlUtils::autoSelectScale(*SelectBoardGO);
    }
    SelectBoardGO->SetPosition(getBoardPosition(arrayRef));
    SelectBoardGO->SetActive(true);
}

void BrizzGameManager::CloseSelectBoard() {
    if (SelectBoardGO) {
        SelectBoardGO->SetActive(false);
    }
}

void BrizzGameManager::SetBoardGuide(bool isIgnorGuide) {
    for (const Board* cell : board) {
        if (const Ref<SceneObject> skin = cell->PieceSkin()) {
            skin->Require<PieceTracker>().isIgnoreGuide = isIgnorGuide;
        }
    }
}

}  // namespace marlune
