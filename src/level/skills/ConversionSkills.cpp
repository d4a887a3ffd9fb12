/*
 * Turns pieces into special ones, either by converting pieces of the fish's colour or by
 * strengthening a special piece already on the board. Both skills choose their cells, pick a piece
 * type and hand the two to Convert in the base class, finishing on the first call.
 */
#include "level/skills/ConversionSkills.h"

#include "board/BrizzGameManager.h"
#include "level/CurrentLevel.h"
#include "pieces/BombPieces.h"
#include "pieces/FivePieces.h"
#include "pieces/LinePieces.h"

namespace marlune {
namespace {

// What an intensifying skill does on a board without a piece of its kind.
enum class Fallback { Nothing, AnyPlain, AnyWithOwnStrengthened, OwnStrengthened };

// A line piece keeps its direction.
PieceDefinition& StrongerForm(SpecialKind kind, const PieceDefinition* present) {
    if (kind == SpecialKind::Line && IsExactly<HorizontalPiece>(present)) {
        return CurrentBoard().PieceType<IntensifyHorizontalPiece>();
    }
    if (kind == SpecialKind::Line && IsExactly<VerticalPiece>(present)) {
        return CurrentBoard().PieceType<IntensifyVerticalPiece>();
    }
    return IntensifiedType(kind);
}

}  // namespace

bool ChangePieceSkill::SkillRelease(Position fishBattlePositionType) {
    BoardList candidates = ReachablePiecesOfColour(static_cast<int>(fishBattlePositionType));
    // Reachable is not enough here: the cell must also allow its piece to become special.
    std::erase_if(candidates, [](const Board* cell) { return !cell->pnd()->isSpecialChange; });
    changePieceNum = OnceOrTwice();
    for (Board* cell : DrawCells(candidates, changePieceNum)) {
        Convert(*cell, SpecialType(m_Kind));
    }
    return true;
}

bool RandomIntensifySkill::SkillRelease(Position) {
    using enum Fallback;
    const BoardList own = DrawCells(CellsWhere([this](const Board& cell) { return IsOfOwnKind(cell.pd()); }), 1);
    // Matters only when no piece of the own kind exists. Levels 10 to 19 place a random kind, 20
    // to 29 do the same but strengthen it if it is the own kind, and from 30 the own kind comes
    // strengthened.
    const Fallback fallback = ByLevel({Nothing, AnyPlain, AnyWithOwnStrengthened, OwnStrengthened});
    isIntensifyChange = false;
    if (!own.empty()) {
        isIntensifyChange = true;
        SetPecialPiece(m_Kind, own.front(), isIntensifyChange);
    } else if (fallback != Nothing) {
        const SpecialKind kind = fallback == OwnStrengthened ? m_Kind : RandomSpecialKind();
        // For a bomb skill at level 25, drawing a bomb gives true and drawing a colour bomb gives
        // false.
        isIntensifyChange = kind == m_Kind && fallback != AnyPlain;
        SetPecialPiece(kind, CurrentBoard().getRandomBoard(), isIntensifyChange);
    }
    return true;
}

// The match is by exact type, so a line that is already strengthened does not count and is not
// picked again.
bool RandomIntensifySkill::IsOfOwnKind(const PieceDefinition* type) const {
    if (m_Kind == SpecialKind::Line) {
        return IsExactly<HorizontalPiece, VerticalPiece>(type);
    }
    return m_Kind == SpecialKind::Bomb ? IsExactly<BombPiece>(type) : IsExactly<SpecialFive>(type);
}

// The bomb and colour bomb versions always strengthen a line that they place.
void RandomIntensifySkill::SetPecialPiece(SpecialKind spIndex, Board* selected, bool isIntensify) const {
    if (selected == nullptr) {
        return;
    }
    const bool isStrong = isIntensify || (spIndex == SpecialKind::Line && m_Kind != SpecialKind::Line);
    // The present type is read before Convert replaces it, which is how a line's direction
    // survives.
    Convert(*selected, isStrong ? StrongerForm(spIndex, selected->pd()) : SpecialType(spIndex));
}

}  // namespace marlune
