/*
 * Schedules the destructions, merges and line effects from which the powers are built. SweepArm
 * queues timed hits along one direction at once and returns how far it got and how long the hits
 * take. SweepLine and SweepOneWay turn such arms into a visible line, and the strengthened
 * routines wait out the arm times before they fire a line across the ends.
 */
#include "pieces/PowerPiece.h"

#include "board/BrizzGameManager.h"
#include "pieces/effects/AnimPlayManager.h"

namespace marlune {
namespace {

using enum BoardDirection;

constexpr float kNewPieceLockSeconds = 0.3f;
constexpr float kSweepStep = 0.1f;

LineType Across(LineType type) {
    return type == LineType::Row ? LineType::Column : LineType::Row;
}

// A diagonal would count as a row here, so pass just the four straight directions.
LineType LineAlong(BoardDirection direction) {
    return direction == Top || direction == Bottom ? LineType::Column : LineType::Row;
}

}  // namespace

bool PowerPiece::CreateIf(bool isShape, int xPos, int yPos) {
    if (isShape) {
        ScoreMatch(xPos, yPos);
        Board& origin = Cgm().board(xPos, yPos);
        origin.convertToSpecial(*this, 0);
        origin.panelHit();
        Cgm().lockJustCreated(xPos, yPos, kNewPieceLockSeconds);
    }
    return isShape;
}

// Callers build the routine even when they merely ask, so this relies on a Routine doing nothing
// until StartRoutine gets it.
bool PowerPiece::Combine(bool execute, Routine combination) {
    if (execute) {
        StartRoutine(std::move(combination));
    }
    return true;
}

Routine PowerPiece::Merge(CellPos posA, CellPos posB, bool both) {
    Cgm().mergePieces(posA, posB, both);
    co_await WaitSeconds(Cgm().gemSwitchSpeed);
}

void PowerPiece::DestroyPair(CellPos posA, CellPos posB, float delay, int score) {
    Cgm().destroyInTimeMarked(posA, delay, score);
    Cgm().destroyInTimeMarked(posB, delay, score);
}

void PowerPiece::Strike(Board* cell, float delay, int score) {
    if (cell != nullptr && cell->pnd()->isDestroyable) {
        Cgm().destroyInTime(*cell, delay, score);
    }
}

// Three cells in the clear are hit at 0, 0.1 and 0.2 seconds, and the arm reports 0.3. If the
// second one hinders, it is still hit at 0.1, but end stays on the first, stop becomes the second
// and the arm reports 0.2.
PowerPiece::Arm PowerPiece::SweepArm(Board& anchor, BoardDirection direction, int score, bool stopsAtHindrance) {
    Arm arm{.stop = &anchor, .end = &anchor};
    int struck = 0;
    for (Board* cell : anchor.getAllBoardInDirection(direction)) {
        // Cells that powers pass by cost no time and never become the end of the arm.
        if (!cell->pnd()->isDestroyable) {
            continue;
        }
        Cgm().destroyInTime(*cell, arm.seconds, score);
        arm.seconds = ++struck * kSweepStep;
        if (stopsAtHindrance && cell->IsHinderable()) {
            arm.isHindered = true;
            arm.stop = cell;
            break;
        }
        arm.end = cell;
    }
    return arm;
}

void PowerPiece::SweepDiagonals(Board& centre, int score) {
    for (const BoardDirection direction : {TopLeft, TopRight, BottomLeft, BottomRight}) {
        SweepArm(centre, direction, score, false);
    }
}

void PowerPiece::ShowLine(const Board& centre, LineType type, const Arm& leftOrTop, const Arm& rightOrBottom) {
    // An arm that was not hindered gives the centre as a filler; GameHVBlastCtrl ignores the stop
    // of such an arm.
    const auto stopOf = [&](const Arm& arm) { return arm.isHindered ? arm.stop->position : centre.position; };
    // Row has the value 0, which GameHVBlastCtrl reads as a row, so the order of the enumerators
    // matters.
    AnimPlayManager::Instance().HVBlastAnim(centre.position, static_cast<int>(type), leftOrTop.isHindered,
                                            stopOf(leftOrTop), rightOrBottom.isHindered, stopOf(rightOrBottom));
}

std::pair<PowerPiece::Arm, PowerPiece::Arm> PowerPiece::SweepLine(Board& centre, LineType type, int score) {
    const BoardDirection firstWay = type == LineType::Row ? Left : Top;
    const Arm first = SweepArm(centre, firstWay, score);
    const Arm second = SweepArm(centre, Opposite(firstWay), score);
    ShowLine(centre, type, first, second);
    return {first, second};
}

PowerPiece::Arm PowerPiece::SweepOneWay(Board& anchor, BoardDirection direction, int score) {
    const Arm arm = SweepArm(anchor, direction, score);
    // The half that is not swept counts as hindered at the anchor itself, so that its picture
    // halts where it starts instead of flying off.
    const Arm stump{.isHindered = true, .stop = &anchor};
    const bool isFirst = direction == Left || direction == Top;
    ShowLine(anchor, LineAlong(direction), isFirst ? arm : stump, isFirst ? stump : arm);
    return arm;
}

void PowerPiece::doHVPower(Board* startBoard, LineType HVType, int score) {
    if (startBoard != nullptr) {
        SweepLine(*startBoard, HVType, score);
    }
}

void PowerPiece::doSingleDirHV(Board* board, BoardDirection boardDirection, int score) {
    if (board != nullptr) {
        SweepOneWay(*board, boardDirection, score);
    }
}

Routine PowerPiece::doPowerIntensifyVH(Ref<Board> startBoard, LineType HVType) {
    if (!startBoard) {
        co_return;
    }
    auto [sooner, later] = SweepLine(*startBoard, HVType, destoryScore);
    // Sorted so that the second wait cannot be negative. Arms of 0.3 and 0.1 seconds fire their
    // cross lines at 0.1 and, after 0.2 more, at 0.3.
    if (sooner.seconds > later.seconds) {
        std::swap(sooner, later);
    }
    co_await WaitSeconds(sooner.seconds);
    // An arm that struck nothing has its end at the start cell and takes 0 seconds, so its cross
    // line fires there at once.
    doHVPower(sooner.end, Across(HVType), destoryScore);
    co_await WaitSeconds(later.seconds - sooner.seconds);
    doHVPower(later.end, Across(HVType), destoryScore);
}

Routine PowerPiece::doSingleIntensifyVH(Ref<Board> board, BoardDirection boardDirection, int score) {
    if (!board) {
        co_return;
    }
    const Arm arm = SweepOneWay(*board, boardDirection, score);
    co_await WaitSeconds(arm.seconds);
    // The score passed in covers the swept arm; the line across uses this kind's own destoryScore.
    doHVPower(arm.end, Across(LineAlong(boardDirection)), destoryScore);
}

}  // namespace marlune
