/*
 * Chooses special pieces by kind and puts them on the board. SpecialType and IntensifiedType share
 * one template and differ only in the four piece classes they pass, and RedressAsSpecial then
 * converts a filled cell to the chosen type.
 */
#include "level/SpecialPieces.h"

#include "board/BrizzGameManager.h"
#include "engine/base/Random.h"
#include "level/CurrentLevel.h"
#include "pieces/BombPieces.h"
#include "pieces/FivePieces.h"
#include "pieces/LinePieces.h"

namespace marlune {
namespace {

template <class Horizontal, class Vertical, class Bomb, class Five>
PieceDefinition& TypeOfKind(SpecialKind kind) {
    const BrizzGameManager& board = CurrentBoard();
    if (kind == SpecialKind::Bomb) {
        return board.PieceType<Bomb>();
    }
    if (kind == SpecialKind::Five) {
        return board.PieceType<Five>();
    }
    // Only the line kind is left here. The upper bound is exclusive, so the draw is 0 or 1.
    if (Random::Range(0, 2) == 1) {
        return board.PieceType<Vertical>();
    }
    return board.PieceType<Horizontal>();
}

}  // namespace

SpecialKind RandomSpecialKind() {
    constexpr int kFirst = static_cast<int>(SpecialKind::Line);
    constexpr int kLast = static_cast<int>(SpecialKind::Five);
    // Line is 1 and Five is 3, so this draws from 1 up to but not including 4. A kind added after
    // Five needs kLast moved.
    return static_cast<SpecialKind>(Random::Range(kFirst, kLast + 1));
}

PieceDefinition& SpecialType(SpecialKind kind) {
    return TypeOfKind<HorizontalPiece, VerticalPiece, BombPiece, SpecialFive>(kind);
}

PieceDefinition& IntensifiedType(SpecialKind kind) {
    return TypeOfKind<IntensifyHorizontalPiece, IntensifyVerticalPiece, IntensifyBombPiece, IntensifySpecialFive>(kind);
}

void RedressAsSpecial(Ref<Board> cell, PieceDefinition& type) {
    if (cell && cell->isFilled()) {
        cell->convertToSpecialNoDestroy(type, kSpecialColourSlot);
    }
}

}  // namespace marlune
