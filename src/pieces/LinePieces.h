// The pieces that clear a line. Four in a column make the one for a row, and four in a row the one for a column. Their
// strengthened forms, which no match makes, also fire a line across each end of their own.
#pragma once

#include "pieces/PowerPiece.h"

namespace marlune {

// Whether a type is a plain line piece, or a strengthened one.
bool IsLinePiece(const PieceDefinition* type);
bool IsIntensifyLinePiece(const PieceDefinition* type);

class HorizontalPiece : public PowerPiece {
public:
    bool matchConditions(int xPos, int yPos, const MatchRuns& runs) override;
    bool performPower(CellPos arrayRef) override;
    bool powerMatched(CellPos posA, CellPos posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) override;
    void ListFields(FieldList& fields) override;

    int MergeScore_HV = 0;

private:
    void doHorizontalPower(CellPos arrayRef) const;
    Routine doPowerMergeHV(CellPos posA, CellPos posB);
};

class VerticalPiece : public PowerPiece {
public:
    bool matchConditions(int xPos, int yPos, const MatchRuns& runs) override;
    bool performPower(CellPos arrayRef) override;
    bool powerMatched(CellPos posA, CellPos posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) override;
    void ListFields(FieldList& fields) override;

    int MergeScore_VH = 0;

private:
    void doVerticalPower(CellPos arrayRef) const;
    Routine doPowerMergeHV(CellPos posA, CellPos posB);
};

// The two strengthened kinds differ only in their own line.
class IntensifyLinePiece : public PowerPiece {
public:
    bool performPower(CellPos arrayRef) override;
    bool powerMatched(CellPos posA, CellPos posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) override;
    void ListFields(FieldList& fields) override;

    // "MergeScore_HV" or "MergeScore_VH" in a prefab.
    int mergeScore = 0;

protected:
    explicit IntensifyLinePiece(LineType line) : m_Line(line) {}

private:
    // Its own line strengthened, and the partner's plain.
    Routine doPowerMergeIntensifyHV(CellPos posA, CellPos posB);
    Routine doPowerMergeIntensifyVH(CellPos posA, CellPos posB);
    // Both lines strengthened, whichever kind accepted.
    Routine doPowerMergeIntensifyHIntensifyV(CellPos posA, CellPos posB);
    Routine doPowerMergeIntensifyVIntensifyH(CellPos posA, CellPos posB);

    LineType m_Line;
};

class IntensifyHorizontalPiece : public IntensifyLinePiece {
public:
    IntensifyHorizontalPiece() : IntensifyLinePiece(LineType::Row) {}
};

class IntensifyVerticalPiece : public IntensifyLinePiece {
public:
    IntensifyVerticalPiece() : IntensifyLinePiece(LineType::Column) {}
};

}  // namespace marlune
