// The pieces that work by colour. Five in a line make SpecialFive, which takes one colour; its strengthened form, which
// no match makes, takes two. Either clears its colours, or turns them into the kind of special it is swapped with.
#pragma once

#include "pieces/PowerPiece.h"

namespace marlune {

class ColourPiece : public PowerPiece {
public:
    bool performPower(CellPos arrayRef) override;
    bool powerMatched(CellPos posA, CellPos posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) override;
    void extraPiecePositioning(SceneObject& thisPiece) override;
    void ListFields(FieldList& fields) override;

    // For each cell of a combination with a line piece, a bomb, and another of these.
    int MergeScore_5HV = 0;
    int MergeScore_5TL = 0;
    int MergeScore_55 = 0;

protected:
    explicit ColourPiece(bool isStrengthened) : m_IsStrengthened(isStrengthened) {}

private:
    struct Conversion {
        // Each piece becomes one of these, by chance.
        std::vector<PieceDefinition*> kinds;
        int score = 0;
        // Otherwise it spares the pieces whose panels forbid a change.
        bool sparesOnlyIce = false;
    };

    // Into strengthened line pieces, or strengthened bombs; these spare the pieces whose panels forbid a change.
    Conversion ToIntensifyLines() const;
    Conversion ToIntensifyBombs() const;
    std::vector<int> ColoursWith(int slotNum) const;

    Routine specialFiveColored(CellPos arrayRef, Ref<Board> thisBd, Ref<Board> otherBd, int slotNum, float delay);
    Routine specialMergeFive(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, float delay);
    // The colour turns into the partner's kind, and all of it goes after the delay.
    Routine doPowerMergeFiveVH(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, float delay);
    Routine doPowerMergeFiveX(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, float delay);
    // With a strengthened partner, as SpecialFive calls it and as its strengthened form does.
    Routine doPowerMergeFiveIntensifyVH(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, float delay);
    Routine doPowerMergeFiveIntensifyX(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, float delay);
    Routine IntensifyDoPowerMergeFiveVH(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, float delay);
    Routine IntensifyDoPowerMergeFiveX(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, float delay);
    Routine ConvertColours(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, Conversion conversion, float delay);
    // `num` waves over the whole board.
    Routine IntensifyDoPowerMergeFiveFive(CellPos posA, CellPos posB, int num);
    void doPowerMergeFiveFive(CellPos posA, CellPos posB) const;

    bool m_IsStrengthened;
};

class SpecialFive : public ColourPiece {
public:
    SpecialFive() : ColourPiece(false) {}
    bool matchConditions(int xPos, int yPos, const MatchRuns& runs) override;
};

class IntensifySpecialFive : public ColourPiece {
public:
    IntensifySpecialFive() : ColourPiece(true) {}
};

}  // namespace marlune
