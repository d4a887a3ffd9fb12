/*
 * Holds what the skills share: choosing cells, the light and flash on a piece, its conversion, and
 * the cross blast. CellsWhere filters the board into a list of cell pointers, and DrawCells takes
 * a random part of such a list. CrossBrizzPower schedules its destructions with growing delays and
 * returns at once, so the blast outlasts the call.
 */
#include "level/skills/FishActiveSkillBase.h"

#include "board/BrizzGameManager.h"
#include "engine/base/Random.h"
#include "level/CurrentLevel.h"
#include "level/SpecialPieces.h"
#include "level/rules/GameWinCondition.h"
#include "pieces/effects/AnimPlayManager.h"
#include "pieces/effects/EffectPlayManager.h"

namespace marlune {
namespace {

constexpr int kCrossCentreScore = 200;
constexpr float kCrossStepSeconds = 0.1f;
constexpr int kRowBlast = 0;
constexpr int kColumnBlast = 1;

struct ArmEnd {
    bool isHindered;
    Vec3 position;
};

ArmEnd SweepArm(const Board& centre, BoardDirection direction) {
    float delay = 0;
    for (Board* cell : centre.getAllBoardInDirection(direction)) {
        if (!cell->pnd()->isDestroyable) {
            continue;
        }
        CurrentBoard().destroyInTime(*cell, delay, cell->GetScorePerCube());
        if (cell->IsHinderable()) {
            return {true, cell->position};
        }
        delay += kCrossStepSeconds;
    }
    return {false, centre.position};
}

void SweepLine(const Board& centre, int blast, BoardDirection first, BoardDirection second) {
    const ArmEnd one = SweepArm(centre, first);
    const ArmEnd other = SweepArm(centre, second);
    AnimPlayManager::Instance().HVBlastAnim(centre.position, blast, one.isHindered, one.position, other.isHindered,
                                            other.position);
}

}  // namespace

int FishActiveSkillBase::OnceOrTwice() const {
    // At level 25 the third tier applies, so a roll below 60 gives 2. Below level 10 the answer is
    // always 1, and from level 30 always 2.
    return Random::Range(0, 100) < ByLevel({0, 30, 60, 100}) ? 2 : 1;
}

void FishActiveSkillBase::FlyTo(const Board& cell) const {
    AnimPlayManager::Instance().DoFiveBrizzEffAnim(m_FishSkillPos, cell.position, kConversionEffectSeconds);
}

void FishActiveSkillBase::Strike(Board& cell) const {
    FlyTo(cell);
    cell.piece()->slotNum = kSpecialColourSlot;
    EffectPlayManager::Instance().DoGWPropBlastAnim(cell.position, kConversionEffectSeconds, nullptr);
}

// Fodder that stayed on the level's list would keep new fodder out for good.
void FishActiveSkillBase::Convert(Board& cell, PieceDefinition& type) const {
    Strike(cell);
    // Reads the mark and clears it in one step, so a later conversion does not take the same piece
    // off the list again.
    if (std::exchange(cell.piece()->isListedAsFodder, false)) {
        CurrentGoals().RemoveFodder(cell.piece());
    }
    cell.piece()->specialMe(type);
}

BoardList CellsWhere(const std::function<bool(const Board&)>& isWanted) {
    BoardList cells = CurrentBoard().board.All();
    std::erase_if(cells, [&](const Board* cell) { return !isWanted(*cell); });
    return cells;
}

BoardList ReachablePiecesOfColour(int colour) {
    return CellsWhere([colour](const Board& cell) {
        // The cell must be known to be filled before its piece and type are read, so this test
        // stays first.
        return cell.isFilled() && !cell.pd()->isSpecial && cell.piece()->slotNum == colour && cell.pnd()->isDestroyable;
    });
}

// The list is taken by value, so the caller's own stays whole while picks are erased from this
// copy. No entry is drawn twice. Asking 5 of 3 candidates returns all 3, in random order.
BoardList DrawCells(BoardList candidates, int count) {
    BoardList drawn;
    while (std::ssize(drawn) < count && !candidates.empty()) {
        const auto pick = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        drawn.push_back(*pick);
        candidates.erase(pick);
    }
    return drawn;
}

void CrossBrizzPower(Board& centre) {
    CurrentBoard().destroyInTime(centre, 0, kCrossCentreScore);
    SweepLine(centre, kRowBlast, BoardDirection::Left, BoardDirection::Right);
    SweepLine(centre, kColumnBlast, BoardDirection::Top, BoardDirection::Bottom);
}

}  // namespace marlune
