// What the pieces with a power share: being made by a match, merging with a partner, and sweeping along lines.
// Every cell that a power reaches is a timed destruction of its own, so powers set each other off by themselves.
#pragma once

#include <memory>

#include "pieces/GamePiece.h"

namespace marlune {

enum class LineType { Row, Column };

class PowerPiece : public PieceDefinition {
protected:
    using Piece = std::shared_ptr<GamePiece>;

    // How long two merged pieces linger, and how long a blast takes to land.
    static constexpr float kBlastDelay = 0.1f;
    // For each step of distance in a wave over the whole board.
    static constexpr float kWaveStep = 0.05f;

    // One side of a swept line.
    struct Arm {
        bool isHindered = false;
        // The cell that ended it, or else the one it began at.
        Board* stop = nullptr;
        // The last cell that it got past, or else the one it began at.
        Board* end = nullptr;
        float seconds = 0;
    };

    // When the shape is there, turns the origin into this kind, which the rest of the match then spares.
    bool CreateIf(bool isShape, int xPos, int yPos);
    // The answer of a powerMatched that has found its partner.
    bool Combine(bool execute, Routine combination);
    // Lasts until the two pieces have met.
    static Routine Merge(CellPos posA, CellPos posB, bool both);
    static void DestroyPair(CellPos posA, CellPos posB, float delay, int score);
    // Does nothing where powers pass the cell by.
    static void Strike(Board* cell, float delay, int score);

    // Sweeps outward from a cell, which is left out, and shows nothing.
    static Arm SweepArm(Board& anchor, BoardDirection direction, int score, bool stopsAtHindrance = true);
    // What stands in for a row on a hexagon board.
    static void SweepDiagonals(Board& centre, int score);
    static void ShowLine(const Board& centre, LineType type, const Arm& leftOrTop, const Arm& rightOrBottom);

    // These do nothing without a cell. The strengthened ones fire a line across the end of each arm as it finishes.
    static void doHVPower(Board* startBoard, LineType HVType, int score);
    static void doSingleDirHV(Board* board, BoardDirection boardDirection, int score);
    Routine doPowerIntensifyVH(Ref<Board> startBoard, LineType HVType);
    // What the strengthened row piece calls the same routine.
    Routine doPowerIntensifyHV(Ref<Board> startBoard, LineType HVType) {
        return doPowerIntensifyVH(std::move(startBoard), HVType);
    }
    Routine doSingleIntensifyVH(Ref<Board> board, BoardDirection boardDirection, int score);

private:
    static std::pair<Arm, Arm> SweepLine(Board& centre, LineType type, int score);
    static Arm SweepOneWay(Board& anchor, BoardDirection direction, int score);
};

}  // namespace marlune
