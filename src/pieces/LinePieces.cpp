/*
 * Fires lines along rows, columns or, on a hexagon board, diagonals. A piece fires its own line
 * from performPower. Swapped with another line piece, it awaits Merge, dooms the pair and fires a
 * cross from the drag target. The strengthened kinds share one class, in which m_Line chooses the
 * routine.
 */
#include "pieces/LinePieces.h"

#include "board/BrizzGameManager.h"
#include "engine/reflect/FieldList.h"

namespace marlune {
namespace {

// Beside the origin.
constexpr std::size_t kRunForLine = 3;

}  // namespace

bool IsLinePiece(const PieceDefinition* type) {
    return IsExactly<HorizontalPiece, VerticalPiece>(type);
}

bool IsIntensifyLinePiece(const PieceDefinition* type) {
    return IsExactly<IntensifyHorizontalPiece, IntensifyVerticalPiece>(type);
}

void HorizontalPiece::ListFields(FieldList& fields) {
    PieceDefinition::ListFields(fields);
    fields.Add("MergeScore_HV", MergeScore_HV);
}

bool HorizontalPiece::matchConditions(int xPos, int yPos, const MatchRuns& runs) {
    // Three linked cells and the origin make a run of four along Y. The other axes make a
    // VerticalPiece.
    return CreateIf(runs.linkedCubesY.size() >= kRunForLine, xPos, yPos);
}

bool HorizontalPiece::performPower(CellPos arrayRef) {
    doHorizontalPower(arrayRef);
    return false;
}

void HorizontalPiece::doHorizontalPower(CellPos arrayRef) const {
    // A hexagon board has no rows to sweep, so the diagonals take their place.
    if (Cgm().IsHexagon()) {
        SweepDiagonals(Cgm().iBoard(arrayRef), destoryScore);
    } else {
        doHVPower(&Cgm().iBoard(arrayRef), LineType::Row, destoryScore);
    }
}

bool HorizontalPiece::powerMatched(CellPos posA, CellPos posB, bool execute, GamePiece&, GamePiece& otherGp) {
    // The routine is made only if the partner is a plain line piece. Other partners, the
    // strengthened ones included, get false here.
    return IsLinePiece(otherGp.pd.Get()) && Combine(execute, doPowerMergeHV(posA, posB));
}

Routine HorizontalPiece::doPowerMergeHV(CellPos posA, CellPos posB) {
    co_await Merge(posA, posB, false);
    DestroyPair(posA, posB, kBlastDelay, MergeScore_HV);
    // The piece's own line scores destoryScore for its cells, and the crossing column scores
    // MergeScore_HV.
    doHorizontalPower(posB);
    doHVPower(&Cgm().iBoard(posB), LineType::Column, MergeScore_HV);
}

void VerticalPiece::ListFields(FieldList& fields) {
    PieceDefinition::ListFields(fields);
    fields.Add("MergeScore_VH", MergeScore_VH);
}

bool VerticalPiece::matchConditions(int xPos, int yPos, const MatchRuns& runs) {
    // The longest single run counts and runs are not added up: two cells on one axis and two on
    // another make nothing.
    const std::size_t longest =
        std::max({runs.linkedCubesX.size(), runs.linkedCubesTLBR.size(), runs.linkedCubesTRBL.size()});
    return CreateIf(longest >= kRunForLine, xPos, yPos);
}

bool VerticalPiece::performPower(CellPos arrayRef) {
    doVerticalPower(arrayRef);
    return false;
}

void VerticalPiece::doVerticalPower(CellPos arrayRef) const {
    doHVPower(&Cgm().iBoard(arrayRef), LineType::Column, destoryScore);
}

bool VerticalPiece::powerMatched(CellPos posA, CellPos posB, bool execute, GamePiece&, GamePiece& otherGp) {
    return IsLinePiece(otherGp.pd.Get()) && Combine(execute, doPowerMergeHV(posA, posB));
}

Routine VerticalPiece::doPowerMergeHV(CellPos posA, CellPos posB) {
    co_await Merge(posA, posB, false);
    DestroyPair(posA, posB, kBlastDelay, MergeScore_VH);
    doVerticalPower(posB);
    if (Cgm().IsHexagon()) {
        SweepDiagonals(Cgm().iBoard(posB), MergeScore_VH);
    }
    // On a hexagon board this finds no cells, and only shows the streak.
    doHVPower(&Cgm().iBoard(posB), LineType::Row, MergeScore_VH);
}

void IntensifyLinePiece::ListFields(FieldList& fields) {
    PieceDefinition::ListFields(fields);
    // One member serves both kinds, but its listed name follows the line, matching the names that
    // the plain pieces use.
    fields.Add(m_Line == LineType::Row ? "MergeScore_HV" : "MergeScore_VH", mergeScore);
}

bool IntensifyLinePiece::performPower(CellPos arrayRef) {
    Board& start = Cgm().iBoard(arrayRef);
    // performPower is no coroutine and cannot wait, so the routine is started to run by itself.
    StartRoutine(m_Line == LineType::Row ? doPowerIntensifyHV(start, m_Line) : doPowerIntensifyVH(start, m_Line));
    return false;
}

bool IntensifyLinePiece::powerMatched(CellPos posA, CellPos posB, bool execute, GamePiece&, GamePiece& otherGp) {
    const bool isRow = m_Line == LineType::Row;
    // A strengthened partner makes both lines strong. With a plain partner only this piece's own
    // line is.
    if (IsIntensifyLinePiece(otherGp.pd.Get())) {
        return Combine(execute, isRow ? doPowerMergeIntensifyHIntensifyV(posA, posB)
                                      : doPowerMergeIntensifyVIntensifyH(posA, posB));
    }
    return IsLinePiece(otherGp.pd.Get()) &&
           Combine(execute, isRow ? doPowerMergeIntensifyHV(posA, posB) : doPowerMergeIntensifyVH(posA, posB));
}

Routine IntensifyLinePiece::doPowerMergeIntensifyHV(CellPos posA, CellPos posB) {
    co_await Merge(posA, posB, false);
    DestroyPair(posA, posB, 0, mergeScore);
    Board& centre = Cgm().iBoard(posB);
    // The column is fired whichever way the partner pointed, so two row pieces make a cross as
    // well.
    doHVPower(&centre, LineType::Column, mergeScore);
    // Started and not awaited, so this routine ends while the strengthened row may still be
    // running.
    StartRoutine(doPowerIntensifyHV(centre, LineType::Row));
}

Routine IntensifyLinePiece::doPowerMergeIntensifyVH(CellPos posA, CellPos posB) {
    co_await Merge(posA, posB, false);
    DestroyPair(posA, posB, 0, mergeScore);
    Board& centre = Cgm().iBoard(posB);
    // The mirror of the row piece's combination: here the column is the strengthened line and the
    // row the plain one.
    StartRoutine(doPowerIntensifyVH(centre, LineType::Column));
    doHVPower(&centre, LineType::Row, mergeScore);
}

Routine IntensifyLinePiece::doPowerMergeIntensifyHIntensifyV(CellPos posA, CellPos posB) {
    co_await Merge(posA, posB, false);
    DestroyPair(posA, posB, 0, mergeScore);
    Board& centre = Cgm().iBoard(posB);
    // Neither line is awaited, so the column does not have to wait for the row to finish.
    StartRoutine(doPowerIntensifyHV(centre, LineType::Row));
    StartRoutine(doPowerIntensifyVH(centre, LineType::Column));
}

// The same cross as the row piece's: both lines go from the drag target.
Routine IntensifyLinePiece::doPowerMergeIntensifyVIntensifyH(CellPos posA, CellPos posB) {
    return doPowerMergeIntensifyHIntensifyV(posA, posB);
}

}  // namespace marlune
