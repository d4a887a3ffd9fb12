// Treasures, which fall to their goal cells, and hermit crabs, which climb to the top.
#include "board/LevelRules.h"
#include "board/WinningConditions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "pieces/GoalPieces.h"
#include "pieces/NormalPiece.h"

namespace marlune {
namespace {

constexpr int kPercent = 100;
constexpr int kChanceOfFirstCrab = 50;

}  // namespace

// Treasures on the board count towards the total, so with 3 wanted, 2 collected and 1 still
// falling no more appear. The test for a positive chance must precede the division. That division
// is in whole numbers, so chances of 30 and 33 both give a range up to 3.
bool WinningConditions::canSpawnTreasure() const {
    const int onBoard = static_cast<int>(treasureList.size());
    return isTreasureGame && treasuresCollected + onBoard < numOfTreasures && onBoard < maxOnScreen &&
           chanceToSpawn > 0 && Random::Range(0, kPercent / chanceToSpawn) == 0;
}

// Each goal cell takes at most one treasure per call, and one that is still falling through the
// cell is left for a later call.
void WinningConditions::CollectTreasures() {
    for (const Vec2 goal : treasureGoal) {
        const auto arrived = std::ranges::find_if(treasureList, [goal](const std::shared_ptr<GamePiece>& treasure) {
            const Board& cell = *treasure->master;
            return Vec2(cell.arrayRef.x, cell.arrayRef.y) == goal && !cell.isFalling;
        });
        if (arrived != treasureList.end()) {
            ++treasuresCollected;
            (*arrived)->specialRemovePiece();
            // Comes last, because erasing invalidates the iterator that the removal above still
            // uses.
            treasureList.erase(arrived);
        }
    }
}

bool WinningConditions::canSpawnHermibCrab() {
    if (std::ssize(hermibCrabList) >= maxHermibCrabOnScreen) {
        return false;
    }
    curChanceToHermibCrabSpawn = hermibCrabList.empty() ? kChanceOfFirstCrab : chanceToHermibCrabSpawn;
    HermibCrabResult = Random::Range(0, kPercent);
    if (HermibCrabResult > curChanceToHermibCrabSpawn) {
        return false;
    }
    // Picks one cell of row 0 and keeps it for BirthHermibCrab. If it holds no normal piece the
    // attempt fails, with no second pick.
    curHermibCrabBirthPos = {Random::Range(0, gm->boardWidth), 0};
    return IsExactly<NormalPiece>(gm->iBoard(curHermibCrabBirthPos).pd());
}

void WinningConditions::RemoveHermibCrab(const std::shared_ptr<GamePiece>& gp) {
    std::erase(hermibCrabList, gp);
    Console::Log("hermibCrabList  ");
}

void WinningConditions::BirthHermibCrab() {
    if (!canSpawnHermibCrab()) {
        return;
    }
    HermibCrabPiece& crab = gm->PieceType<HermibCrabPiece>();
    Board& cell = gm->iBoard(curHermibCrabBirthPos);
    cell.isActive = true;
    cell.convertToForce(crab, Random::Range(0, std::min(static_cast<int>(crab.skin.size()), gm->NumOfActiveType)));
}

void WinningConditions::HermibCrabMove() {
    if (QuorlUtils::gwc->LevelStatus() == AllEnum::GameStatus::GS_Over) {
        return;
    }
    // Loops over a copy, so that RemoveHermibCrab can shrink the real list while a crab leaves
    // without upsetting the iteration.
    const Pieces crabs = hermibCrabList;
    for (const std::shared_ptr<GamePiece>& crab : crabs) {
        Board& cell = *crab->master;
        if (!crab->pd || !cell.panel.isSwitchable()) {
            continue;
        }
        const BoardList above = cell.getAllBoardInDirection(BoardDirection::Top);
        // Cells that are empty or cannot be switched are passed over. If none qualifies, the crab
        // leaves, even when it is below the top row.
        const auto step = std::ranges::find_if(
            above, [](const Board* each) { return each->isFilled() && each->panel.isSwitchable(); });
        if (step != above.end()) {
            StartRoutine(gm->SwitchPositionNoCheck(cell, *step));
        } else {
            crab->pd->PropEffect(cell.arrayRef);
            crab->specialRemovePiece();
        }
    }
}

}  // namespace marlune
