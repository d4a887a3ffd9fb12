// The piece that six in a line make. It clears the whole board in a wave, and takes over a swap with any piece that
// can be destroyed.
#pragma once

#include "pieces/PowerPiece.h"

namespace marlune {

class SpecialSix : public PowerPiece {
public:
    bool matchConditions(int xPos, int yPos, const MatchRuns& runs) override;
    bool performPower(CellPos arrayRef) override;
    bool powerMatched(int posX1, int posY1, int posX2, int posY2, bool execute, PieceDefinition& thisPd,
                      PieceDefinition& otherPd) override;

private:
    static void doPower6Match(CellPos centre);
    static Routine doPower6Merge(CellPos posA, CellPos posB);
};

}  // namespace marlune
