// The bomb, which two crossing runs make, and its strengthened form, which no match makes.
#pragma once

#include "pieces/PowerPiece.h"

namespace marlune {

class BlastPiece : public PowerPiece {
public:
    void ListFields(FieldList& fields) override;

    // For each cell of a combination with a line piece, and with a bomb.
    int MergeScore_LHV = 0;
    int MergeScore_LL = 0;

protected:
    static void BlastDiamond(CellPos centre, int radius, int score);
    // A square without the cells whose column and row distances add up to more than `corner`.
    static void BlastBlock(CellPos centre, int radius, int corner, int score);
    // Two bombs slide past each other, swell and are doomed.
    Routine MergeBombs(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp);
    // The rows and columns up to `reach` cells from the centre. Strengthened, the middle two fire lines across their
    // ends.
    void SweepBands(Board& centre, int reach, bool isStrengthened);
};

class BombPiece : public BlastPiece {
public:
    bool matchConditions(int xPos, int yPos, const MatchRuns& runs) override;
    bool performPower(CellPos arrayRef) override;
    bool powerMatched(CellPos posA, CellPos posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) override;

private:
    void doBombPower(CellPos arrayRef, int radius) const;
    // With a line piece, a bomb, and a strengthened line piece.
    Routine doPowerMergeX(CellPos posA, CellPos posB);
    Routine doPowerMergeXX(CellPos posA, CellPos posB, int radius, Piece thisGp, Piece otherGp);
    Routine doPowerMergeIntensifyHV(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp);
    void SweepSideColumn(Board* side) const;
};

class IntensifyBombPiece : public BlastPiece {
public:
    bool performPower(CellPos arrayRef) override;
    bool powerMatched(CellPos posA, CellPos posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) override;

private:
    void doIntensifyBombPower(CellPos arrayRef) const;
    // With either kind of line piece, a bomb, and its own kind.
    Routine doPowerIntensifyBombMergeHV(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp);
    Routine doPowerIntensifyBombMergeIntensifyHV(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp);
    Routine doPowerMergeIntensifyXX(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp);
    Routine doPowerMergeIntensifyXIntensifyX(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp);
};

}  // namespace marlune
