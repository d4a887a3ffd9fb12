// The pieces that no match makes and that combine with nothing: a level's targets, and hooks for level design.
#pragma once

#include "pieces/PieceDefinition.h"

namespace marlune {

class WinningConditions;

// Fish food, which has to be brought down to an exit. The level's rules say where it appears.
class FodderPiece : public PieceDefinition {
public:
    PieceDefinition* chanceToSpawnThis(int x, int y) override;
    void onPieceCreated(GamePiece& gp) override;
    void onPieceDestroyed(GamePiece& gp) override;
};

// Duckweed, which a match next to it clears.
class LemnaMinorPiece : public PieceDefinition {
public:
    void splashDamage(Board& board) override;
};

// Belongs to WinningConditions, and never appears without it.
class TreasurePiece : public PieceDefinition {
public:
    PieceDefinition* chanceToSpawnThis(int x, int y) override;
    int skinToUseDuringSpawn(int x, int y) override;
    void onPieceCreated(GamePiece& gp) override;
    void onPieceDestroyed(GamePiece&) override {}
    void ListFields(FieldList& fields) override;

    Ref<WinningConditions> wc;
};

// WinningConditions places it and makes it climb.
class HermibCrabPiece : public PieceDefinition {
public:
    bool PropEffect(CellPos arrayRef) override;
    void onPieceDestroyed(GamePiece&) override {}
    void ListFields(FieldList& fields) override;

    int AddHelthPoint = 50;
};

// These two run their PropEffect when they are destroyed. It reports success and changes nothing.
class AddStepPiece : public PieceDefinition {
public:
    bool performPower(CellPos arrayRef) override;
    bool PropEffect(CellPos) override { return true; }
    void ListFields(FieldList& fields) override;

    int addStepNum = 5;
};

class LostHelthProp : public PieceDefinition {
public:
    bool performPower(CellPos arrayRef) override;
    bool PropEffect(CellPos) override { return true; }
    void ListFields(FieldList& fields) override;

    int lostHelthPoint = 50;
};

// The starting point for a new kind.
class APieceTemplate : public PieceDefinition {};

}  // namespace marlune
