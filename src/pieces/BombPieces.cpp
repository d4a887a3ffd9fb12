/*
 * Carries out the powers of a plain and a strengthened bomb, alone or merged with a line piece or
 * another bomb. powerMatched looks at the partner and hands the fitting routine to Combine. Each
 * merge routine first waits for Merge, then destroys one or both of the pair and strikes around
 * the centre. Two bombs strike through BlastDiamond or BlastBlock; a bomb and a line piece sweep
 * rows and columns through SweepBands or, when both are plain, in doPowerMergeX.
 */
#include "pieces/BombPieces.h"

#include "board/BrizzGameManager.h"
#include "engine/reflect/FieldList.h"
#include "pieces/LinePieces.h"
#include "pieces/effects/AnimPlayManager.h"

namespace marlune {
namespace {

using enum BoardDirection;

constexpr int kBombRadius = 2;
constexpr int kTwoBombsRadius = 3;
constexpr int kTwoStrongBombsRadius = 4;

// How many rows and columns on each side of the centre go when a line piece joins a bomb, or a strengthened bomb.
constexpr int kBombBands = 1;
// One band makes three rows and three columns; two make five of each.
constexpr int kStrongBombBands = 2;
constexpr Vec3 kSwell{1.45f, 1.45f, 1};
constexpr float kSwellSeconds = 0.5f;

// The tween has no end of its own, which suits pieces that are already due to be destroyed. A
// piece without a skin is left as it is, touchable or not.
void Swell(const GamePiece& piece) {
    if (const Ref<SceneObject> skin = piece.thisPiece) {
        Tween::Scale(*skin, skin->LocalScale() * kSwell, kSwellSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever, Loop::PingPong);
        piece.SetTouchable(false);
    }
}

// Relies on getAllBoardInDirection listing the cells from the nearest outwards. Near an edge the
// result is shorter than count, or empty.
BoardList NearestCells(const Board& from, BoardDirection direction, std::size_t count) {
    BoardList cells = from.getAllBoardInDirection(direction);
    cells.resize(std::min(cells.size(), count));
    return cells;
}

}  // namespace

void BlastPiece::ListFields(FieldList& fields) {
    PieceDefinition::ListFields(fields);
    fields.Add("MergeScore_LHV", MergeScore_LHV);
    fields.Add("MergeScore_LL", MergeScore_LL);
}

void BlastPiece::BlastDiamond(CellPos centre, int radius, int score) {
    for (Board* cell : Cgm().GetBoardsByDistance(centre, radius)) {
        Strike(cell, kBlastDelay, score);
    }
}

// A square with its corners cut: a cell belongs while its column and row offsets add up to no more
// than corner. Radius 2 with corner 3 leaves out just the four corners of a 5 by 5 square, so it
// covers 21 cells.
void BlastPiece::BlastBlock(CellPos centre, int radius, int corner, int score) {
    const auto strike = [&](int x, int y) { Strike(Cgm().board.Find(centre.x + x, centre.y + y), kBlastDelay, score); };
    for (int columns = 0; columns <= radius; ++columns) {
        for (int rows = 0; rows <= radius && columns + rows <= corner; ++rows) {
            strike(columns, -rows);
            // One quadrant is walked and mirrored into the others. These tests keep the centre and
            // the cells on the axes from being struck twice: 2 columns and 0 rows strike only (2,
            // 0) and (-2, 0).
            if (columns != 0 || rows != 0) {
                strike(-columns, rows);
            }
            if (columns != 0 && rows != 0) {
                strike(-columns, -rows);
                strike(columns, rows);
            }
        }
    }
}

// Holds the pieces by value, so that they outlive the wait for Merge. Their destruction is delayed
// by kBlastDelay, which leaves them time to swell.
Routine BlastPiece::MergeBombs(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp) {
    co_await Merge(posA, posB, true);
    DestroyPair(posA, posB, kBlastDelay, MergeScore_LL);
    Swell(*thisGp);
    Swell(*otherGp);
}

void BlastPiece::SweepBands(Board& centre, int reach, bool isStrengthened) {
    if (isStrengthened) {
        StartRoutine(doPowerIntensifyVH(centre, LineType::Row));
    } else {
        doHVPower(&centre, LineType::Row, MergeScore_LHV);
    }
    for (const BoardDirection way : {Top, Bottom}) {
        for (Board* cell : NearestCells(centre, way, reach)) {
            Cgm().destroyInTimeMarked(*cell, 0, MergeScore_LHV);
            doHVPower(cell, LineType::Row, MergeScore_LHV);
        }
    }
    // The columns begin where the rows end.
    for (const BoardDirection way : {Top, Bottom}) {
        // When the centre lies on the top row there is nothing above it, and the upward columns
        // then begin at the centre itself.
        const BoardList rows = NearestCells(centre, way, reach);
        Board* start = rows.empty() ? &centre : rows.back();
        if (isStrengthened) {
            StartRoutine(doSingleIntensifyVH(start, way, MergeScore_LHV));
        } else {
            doSingleDirHV(start, way, MergeScore_LHV);
        }
        // The outer columns start beside the last row, not beside the centre. A reach of 2 adds
        // two on each side of the middle one, five in all where the board is wide enough.
        for (const BoardDirection side : {Left, Right}) {
            for (Board* cell : NearestCells(*start, side, reach)) {
                doSingleDirHV(cell, way, MergeScore_LHV);
            }
        }
    }
}

// Runs are needed on two axes at once, so a straight line makes no bomb, however long it is.
bool BombPiece::matchConditions(int xPos, int yPos, const MatchRuns& runs) {
    return CreateIf(runs.AxesWithAtLeast(2) >= 2, xPos, yPos);
}

bool BombPiece::performPower(CellPos arrayRef) {
    doBombPower(arrayRef, kBombRadius);
    return false;
}

// The animation is given the place but not the radius, so a wider blast shows the same one.
void BombPiece::doBombPower(CellPos arrayRef, int radius) const {
    BlastDiamond(arrayRef, radius, destoryScore);
    AnimPlayManager::Instance().BoomBlastAnim(Cgm().getBoardPosition(arrayRef));
}

bool BombPiece::powerMatched(CellPos posA, CellPos posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) {
    const PieceDefinition* partner = otherGp.pd.Get();
    // The routine outlasts this call, so it gets shared handles instead of the references.
    const Piece own = thisGp.shared_from_this();
    const Piece other = otherGp.shared_from_this();
    if (IsLinePiece(partner)) {
        return Combine(execute, doPowerMergeX(posA, posB));
    }
    if (IsExactly<BombPiece>(partner)) {
        return Combine(execute, doPowerMergeXX(posA, posB, kTwoBombsRadius, own, other));
    }
    // A strengthened bomb as the partner gives false here; IntensifyBombPiece::powerMatched
    // handles that pair from its own side.
    return IsIntensifyLinePiece(partner) && Combine(execute, doPowerMergeIntensifyHV(posA, posB, own, other));
}

Routine BombPiece::doPowerMergeX(CellPos posA, CellPos posB) {
    co_await Merge(posA, posB, false);
    DestroyPair(posA, posB, kBlastDelay, MergeScore_LHV);
    Board& centre = Cgm().iBoard(posB);
    doHVPower(&centre, LineType::Column, MergeScore_LHV);
    // A hexagon board gets the diagonals in place of the three rows and the side columns.
    if (Cgm().IsHexagon()) {
        SweepDiagonals(centre, MergeScore_LHV);
        co_return;
    }
    for (Board* row : {&centre, centre.top, centre.bottom}) {
        doHVPower(row, LineType::Row, MergeScore_LHV);
    }
    SweepSideColumn(centre.left);
    SweepSideColumn(centre.right);
}

// The three rows have already taken the middle of it.
void BombPiece::SweepSideColumn(Board* side) const {
    if (side == nullptr) {
        return;
    }
    // The arms start one cell above and one below side. Where the board ends there, an empty Arm
    // takes the place, so ShowLine still gets both.
    const Arm upper = side->top != nullptr ? SweepArm(*side->top, Top, MergeScore_LHV) : Arm();
    const Arm lower = side->bottom != nullptr ? SweepArm(*side->bottom, Bottom, MergeScore_LHV) : Arm();
    ShowLine(*side, LineType::Column, upper, lower);
}

Routine BombPiece::doPowerMergeXX(CellPos posA, CellPos posB, int radius, Piece thisGp, Piece otherGp) {
    co_await MergeBombs(posA, posB, thisGp, otherGp);
    // The centre is the cell that holds the piece after the merge, whereas the bomb merges of
    // IntensifyBombPiece use posB.
    BlastDiamond(thisGp->master->arrayRef, radius, MergeScore_LL);
    AnimPlayManager::Instance().BoomMergeBlastAnim(thisGp->master->position);
}

Routine BombPiece::doPowerMergeIntensifyHV(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp) {
    co_await Merge(posA, posB, false);
    // Both pieces go at once, before the sweeps, so the sweeps do not set off the line piece as
    // well.
    Cgm().destroyInTimeMarked(*otherGp, 0, MergeScore_LHV);
    Cgm().destroyInTimeMarked(*thisGp, 0, MergeScore_LHV);
    SweepBands(*thisGp->master, kBombBands, true);
}

bool IntensifyBombPiece::performPower(CellPos arrayRef) {
    doIntensifyBombPower(arrayRef);
    return false;
}

void IntensifyBombPiece::doIntensifyBombPower(CellPos arrayRef) const {
    BlastBlock(arrayRef, kBombRadius, kBombRadius + 1, destoryScore);
    AnimPlayManager::Instance().BoomBlastAnim(Cgm().getBoardPosition(arrayRef));
}

bool IntensifyBombPiece::powerMatched(CellPos posA, CellPos posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) {
    const PieceDefinition* partner = otherGp.pd.Get();
    const Piece own = thisGp.shared_from_this();
    const Piece other = otherGp.shared_from_this();
    if (IsLinePiece(partner)) {
        return Combine(execute, doPowerIntensifyBombMergeHV(posA, posB, own, other));
    }
    if (IsIntensifyLinePiece(partner)) {
        return Combine(execute, doPowerIntensifyBombMergeIntensifyHV(posA, posB, own, other));
    }
    // The plain bomb's own powerMatched has no case for this pair.
    if (IsExactly<BombPiece>(partner)) {
        return Combine(execute, doPowerMergeIntensifyXX(posA, posB, own, other));
    }
    return IsExactly<IntensifyBombPiece>(partner) &&
           Combine(execute, doPowerMergeIntensifyXIntensifyX(posA, posB, own, other));
}

// The line piece is left to the sweeps, so beside the bomb it fires its own line too.
Routine IntensifyBombPiece::doPowerIntensifyBombMergeHV(CellPos posA, CellPos posB, Piece thisGp, Piece) {
    co_await Merge(posA, posB, false);
    Cgm().destroyInTimeMarked(*thisGp, 0, MergeScore_LHV);
    SweepBands(*thisGp->master, kStrongBombBands, false);
}

// As with a plain line piece, but the middle row and column fire lines across their ends.
Routine IntensifyBombPiece::doPowerIntensifyBombMergeIntensifyHV(CellPos posA, CellPos posB, Piece thisGp, Piece) {
    co_await Merge(posA, posB, false);
    Cgm().destroyInTimeMarked(*thisGp, 0, MergeScore_LHV);
    SweepBands(*thisGp->master, kStrongBombBands, true);
}

Routine IntensifyBombPiece::doPowerMergeIntensifyXX(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp) {
    co_await MergeBombs(posA, posB, thisGp, otherGp);
    // Comes on top of the wait for Merge, so the pair swells a little longer before the blast.
    co_await WaitSeconds(Cgm().gemSwitchSpeed);
    // Radius 3 with corner 4 covers 37 cells: a 7 by 7 square less three at each corner.
    BlastBlock(posB, kTwoBombsRadius, kTwoBombsRadius + 1, MergeScore_LL);
    AnimPlayManager::Instance().BoomMergeBlastAnim(Cgm().getBoardPosition(posB));
}

Routine IntensifyBombPiece::doPowerMergeIntensifyXIntensifyX(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp) {
    co_await MergeBombs(posA, posB, thisGp, otherGp);
    // Two strengthened bombs use the wider diamond, not the cut square, and strike without the
    // extra wait.
    BlastDiamond(posB, kTwoStrongBombsRadius, MergeScore_LL);
    AnimPlayManager::Instance().BoomMergeBlastAnim(Cgm().getBoardPosition(posB));
}

}  // namespace marlune
