/*
 * Ties the target pieces to the level's rules through the hooks for spawning, creation and
 * destruction. GamePiece::dressMe runs the creation hook at every dressing, so the hooks that list
 * a piece first make sure it is not listed yet.
 */
#include "pieces/GoalPieces.h"

#include "board/BrizzGameManager.h"
#include "board/LevelRules.h"
#include "board/WinningConditions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/FieldList.h"

namespace marlune {
namespace {

constexpr int kLeastHealthLoss = 40;
constexpr int kMostHealthLoss = 99;

}  // namespace

PieceDefinition* FodderPiece::chanceToSpawnThis(int x, int y) {
    return QuorlUtils::gwc->CanSpawnFodden(x, y) ? this : nullptr;
}

void FodderPiece::onPieceCreated(GamePiece& gp) {
    // The exchange sets the flag and returns its old value, so only the first dressing adds the
    // piece.
    if (!std::exchange(gp.isListedAsFodder, true)) {
        QuorlUtils::gwc->AddFodder(gp.shared_from_this());
    }
}

void FodderPiece::onPieceDestroyed(GamePiece& gp) {
    PieceDefinition::onPieceDestroyed(gp);
    // Cleared so that the same piece can be listed again if it becomes fodder later.
    gp.isListedAsFodder = false;
    QuorlUtils::gwc->RemoveFodder(gp.shared_from_this());
}

void LemnaMinorPiece::splashDamage(Board& board) {
    Cgm().increaseScore(scorePerCube, board.arrayRef);
    // Runs the destruction hook but leaves the colour count alone.
    board.piece()->specialRemovePiece();
}

void TreasurePiece::ListFields(FieldList& fields) {
    PieceDefinition::ListFields(fields);
    fields.Add("wc", wc);
}

PieceDefinition* TreasurePiece::chanceToSpawnThis(int, int) {
    return wc && wc->canSpawnTreasure() ? this : nullptr;
}

int TreasurePiece::skinToUseDuringSpawn(int, int) {
    // The counter goes up before the remainder is taken, so with three skins and a count of 0 the
    // skins come as 1, 2, 0.
    return wc && !skin.empty() ? ++wc->treasuresSpawned % static_cast<int>(skin.size()) : 0;
}

void TreasurePiece::onPieceCreated(GamePiece& gp) {
    if (wc && std::ranges::count(wc->treasureList, gp.shared_from_this()) == 0) {
        wc->treasureList.push_back(gp.shared_from_this());
    }
}

void HermibCrabPiece::ListFields(FieldList& fields) {
    PieceDefinition::ListFields(fields);
    fields.Add("AddHelthPoint", AddHelthPoint);
}

bool HermibCrabPiece::PropEffect(CellPos) {
    Console::Log("HermibCrabPiece Effect Show");
    return false;
}

void AddStepPiece::ListFields(FieldList& fields) {
    PieceDefinition::ListFields(fields);
    fields.Add("addStepNum", addStepNum);
}

bool AddStepPiece::performPower(CellPos arrayRef) {
    PropEffect(arrayRef);
    return false;
}

void LostHelthProp::ListFields(FieldList& fields) {
    PieceDefinition::ListFields(fields);
    fields.Add("lostHelthPoint", lostHelthPoint);
}

bool LostHelthProp::performPower(CellPos arrayRef) {
    // Replaces the listed value at each use. The upper bound is exclusive, hence the + 1: the
    // result is 40 to 99.
    lostHelthPoint = Random::Range(kLeastHealthLoss, kMostHealthLoss + 1);
    PropEffect(arrayRef);
    return false;
}

}  // namespace marlune
