// The ordinary coloured piece, of which three in a line are a match.
#pragma once

#include <optional>

#include "pieces/PieceDefinition.h"

namespace marlune {

class NormalPiece : public PieceDefinition {
public:
    // Of the first `colours` weights.
    static int TotalWeight(const std::vector<int>& weights, int colours);
    // Draws from 1 to the total. The highest draw belongs to no colour.
    static std::optional<int> DrawByWeight(const std::vector<int>& weights, int colours, int total);

    bool matchConditions(int xPos, int yPos, const MatchRuns& runs) override;
    PieceDefinition* chanceToSpawnThis(int, int) override { return weightedSpawn ? this : nullptr; }
    int skinToUseDuringSpawn(int x, int y) override;
    void onPieceDestroyed(GamePiece& gp) override;
    void ListFields(FieldList& fields) override;

    // With this it claims every new piece, so that no fodder appears.
    bool weightedSpawn = false;
    // By colour slot.
    std::vector<int> weights;

protected:
    void OnStarted() override;

private:
    int totalWeight = 0;
};

}  // namespace marlune
