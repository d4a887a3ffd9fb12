/*
 * Sends a wave of timed destructions over the whole board from one cell. A direct firing starts it
 * at the piece's cell, while a swap first merges the two pieces and then starts it at the second
 * cell.
 */
#include "pieces/SpecialSix.h"

#include "board/BrizzGameManager.h"

namespace marlune {
namespace {

// Beside the origin.
constexpr std::size_t kRunForSix = 5;
constexpr int kWaveScore = 50;

// So the centre's own row and column are struck twice.
constexpr std::array<CellPos, 4> kQuadrants{{{-1, -1}, {1, 1}, {-1, 1}, {1, -1}}};

}  // namespace

bool SpecialSix::matchConditions(int xPos, int yPos, const MatchRuns& runs) {
    return CreateIf(runs.AxesWithAtLeast(kRunForSix) > 0, xPos, yPos);
}

bool SpecialSix::performPower(CellPos arrayRef) {
    doPower6Match(arrayRef);
    // False lets the piece's own destruction go on; the wave is already queued.
    return false;
}

bool SpecialSix::powerMatched(int posX1, int posY1, int posX2, int posY2, bool execute, PieceDefinition&,
                              PieceDefinition& otherPd) {
    // The partner is tested first, so a refused swap builds no routine.
    return otherPd.isDestructible && Combine(execute, doPower6Merge({posX1, posY1}, {posX2, posY2}));
}

Routine SpecialSix::doPower6Merge(CellPos posA, CellPos posB) {
    co_await Merge(posA, posB, true);
    doPower6Match(posB);
}

void SpecialSix::doPower6Match(CellPos centre) {
    BrizzGameManager& manager = Cgm();
    manager.destroyInTimeMarked(centre, 0, kWaveScore);
    // Offsets as large as the board reach each cell from any centre; Find gives null for those
    // that fall outside.
    for (int columns = 0; columns < manager.boardWidth; ++columns) {
        for (int rows = 0; rows < manager.boardHeight; ++rows) {
            for (const CellPos sign : kQuadrants) {
                if (Board* cell = manager.board.Find(centre.x + sign.x * columns, centre.y + sign.y * rows)) {
                    // A cell 2 columns and 3 rows away is hit after 5 steps, at 0.25 seconds.
                    manager.destroyInTime(*cell, (columns + rows) * kWaveStep, kWaveScore);
                }
            }
        }
    }
}

}  // namespace marlune
