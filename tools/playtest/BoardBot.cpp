/*
 * Lists the moves open on the current board and scores each by what it would clear. For each
 * touchable cell, the search adds a double tap when the piece can be fired in place, and a swap
 * for each neighbour that the appraiser gives a worth. The appraiser adds up points per cell for
 * matches and for the reach of a special piece, with flat sums for some specials. The final choice
 * takes the highest score and leaves ties to the dice.
 */
#include "playtest/BoardBot.h"

#include "board/BrizzGameManager.h"
#include "board/PieceTracker.h"
#include "data/tables/ModelDataRoot.h"
#include "pieces/BombPieces.h"
#include "pieces/GoalPieces.h"
#include "pieces/LinePieces.h"

namespace marlune {
namespace {

// What it is worth to clear or hit one of each.
constexpr int kAnyPiece = 2;
constexpr int kWantedColour = 6;
constexpr int kObstacle = 10;
constexpr int kUnderFodder = 14;
// For each piece of a match beyond three, which makes a special piece.
constexpr int kLongerMatch = 9;
constexpr int kCombination = 150;
constexpr int kColourClear = 60;

constexpr int kBombReach = 2;

class Appraiser {
public:
    explicit Appraiser(BrizzGameManager& manager);

    // Empty when the board would swap back.
    std::optional<int> OfSwap(Board& from, Board& to) const;
    int OfPower(const PieceDefinition& type, const Board& centre) const;

private:
    int OfCell(const Board& cell, int colour) const;
    int OfMatch(const Board& cell, const Board& source) const;

    BrizzGameManager& m_Manager;
    std::vector<AllEnum::GameCollectElement> m_Wanted;
};

Appraiser::Appraiser(BrizzGameManager& manager) : m_Manager(manager) {
    if (manager.currentLevelId != 0) {
        m_Wanted =
            ModelDataRoot::Instance().GetLevelData().GetLevelConditionInfo(manager.currentLevelId)->CollectElemAList;
    }
}

// Worths add up: a plain cell of a wanted colour below fodder gives 2 + 6 + 14 = 22. Fodder counts
// once however many lie above, while a colour listed twice among the wanted ones counts twice.
int Appraiser::OfCell(const Board& cell, int colour) const {
    const auto holdsFodder = [](const Board* above) { return IsExactly<FodderPiece>(above->pd()); };
    int worth = kAnyPiece;
    worth += std::ranges::count(m_Wanted, static_cast<AllEnum::GameCollectElement>(colour)) * kWantedColour;
    worth += cell.pnd()->Has(PanelDefinition::kWears) || IsExactly<LemnaMinorPiece>(cell.pd()) ? kObstacle : 0;
    worth += std::ranges::any_of(cell.getAllBoardInDirection(BoardDirection::Top), holdsFodder) ? kUnderFodder : 0;
    return worth;
}

// The match that the source's piece would make in the cell, or 0.
int Appraiser::OfMatch(const Board& cell, const Board& source) const {
    using enum BoardDirection;
    if (source.pd()->isSpecial || !cell.panel.isMatchable()) {
        return 0;
    }
    const int colour = source.piece()->slotNum;
    std::vector<const Board*> matched{&cell};
    for (const BoardDirection axis : {Top, Left, TopLeft, TopRight}) {
        BoardList line;
        for (const BoardDirection way : {axis, Opposite(axis)}) {
            // The board is not swapped yet, so the source still holds the piece in question. A run
            // toward it would count that piece twice.
            if (cell.NeighbourToward(way) != &source) {
                cell.CollectRun(way, colour, line);
            }
        }
        if (line.size() >= 2) {
            matched.insert(matched.end(), line.begin(), line.end());
        }
    }
    if (matched.size() == 1) {
        return 0;
    }
    // Five plain cells of no wanted colour give (5 - 3) * 9 = 18, plus 5 * 2 = 10, so 28 before
    // the neighbours are added.
    int worth = (static_cast<int>(matched.size()) - 3) * kLongerMatch;
    for (const Board* each : matched) {
        worth += OfCell(*each, colour);
        // An obstacle beside two matched cells is counted for each, so it adds 20.
        for (const Board* near : each->allNeighbourBoards) {
            const bool isSplashed =
                near->pnd()->Has(PanelDefinition::kSplashWears) || IsExactly<LemnaMinorPiece>(near->pd());
            worth += isSplashed ? kObstacle : 0;
        }
    }
    return worth;
}

int Appraiser::OfPower(const PieceDefinition& type, const Board& centre) const {
    const bool isRow = IsExactly<HorizontalPiece, IntensifyHorizontalPiece>(&type);
    const bool isColumn = IsExactly<VerticalPiece, IntensifyVerticalPiece>(&type);
    const bool isBomb = IsExactly<BombPiece, IntensifyBombPiece>(&type);
    // A type that is no row, column or bomb piece gets a flat 60, and the loop then adds nothing.
    int worth = isRow || isColumn || isBomb ? 0 : kColourClear;
    for (const Board* cell : m_Manager.board) {
        if ((isRow && cell->arrayRef.y == centre.arrayRef.y) || (isColumn && cell->arrayRef.x == centre.arrayRef.x) ||
            (isBomb && m_Manager.GetBoardDistace(*cell, centre) <= kBombReach)) {
            worth += OfCell(*cell, cell->isFilled() && !cell->pd()->isSpecial ? cell->piece()->slotNum : -1);
        }
    }
    return worth;
}

std::optional<int> Appraiser::OfSwap(Board& from, Board& to) const {
    if (m_Manager.specialToPosition(&to, from)) {
        // Two specials get 150. A special with a plain piece gets 60 plus the worth of the target
        // cell.
        const bool isWithPlainPiece = !from.pd()->isSpecial || !to.pd()->isSpecial;
        return isWithPlainPiece ? kColourClear + OfCell(to, to.piece()->slotNum) : kCombination;
    }
    const int worth = OfMatch(to, from) + OfMatch(from, to);
    // A clickable piece is scored as going off in the target cell, so the swap counts even when
    // neither cell gets a match.
    if (from.pd()->isCanClick) {
        return worth + OfPower(*from.pd(), to);
    }
    return worth > 0 ? std::optional(worth) : std::nullopt;
}

bool IsOpenToTouch(const Board& cell) {
    return cell.isFilled() && cell.piece()->IsTouchable() && cell.PieceSkin()->Require<PieceTracker>().isIgnoreGuide;
}

}  // namespace

std::vector<BoardMove> FindBoardMoves() {
    BrizzGameManager& manager = *QuorlUtils::cgm;
    const Appraiser appraiser(manager);
    std::vector<BoardMove> moves;
    for (Board* from : manager.board) {
        if (!IsOpenToTouch(*from)) {
            continue;
        }
        if (from->pd()->isCanClick && from->panel.isDestructible()) {
            moves.push_back({from->arrayRef, from->arrayRef, appraiser.OfPower(*from->pd(), *from)});
        }
        // The two directions of a swap can differ in worth, because a clickable piece's power
        // counts only when it is the one moved from its cell.
        for (Board* to : from->allNeighbourBoards) {
            if (!IsOpenToTouch(*to) || !BrizzGameManager::CanSwitch(*from, *to)) {
                continue;
            }
            if (const std::optional<int> worth = appraiser.OfSwap(*from, *to)) {
                moves.push_back({from->arrayRef, to->arrayRef, *worth});
            }
        }
    }
    return moves;
}

std::optional<BoardMove> ChooseBestMove(std::mt19937_64& dice) {
    std::vector<BoardMove> moves = FindBoardMoves();
    if (moves.empty()) {
        return std::nullopt;
    }
    // std::ranges::max returns the first of equal values, so shuffling first lets the dice settle
    // ties. It needs a non-empty range, hence the earlier return.
    std::ranges::shuffle(moves, dice);
    return std::ranges::max(moves, {}, &BoardMove::worth);
}

}  // namespace marlune
