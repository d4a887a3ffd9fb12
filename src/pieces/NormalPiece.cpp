/*
 * Draws colours by weight for new pieces and settles a match for the ordinary coloured kind.
 * OnStarted sums the weights of the colours in play once, and skinToUseDuringSpawn draws against
 * that stored sum. Both must therefore cover the same slots, and a change to weights or
 * NumOfActiveType needs a new sum.
 */
#include "pieces/NormalPiece.h"

#include <numeric>

#include "board/BrizzGameManager.h"
#include "engine/base/Random.h"
#include "engine/reflect/FieldList.h"
#include "pieces/effects/AnimPlayManager.h"

namespace marlune {

void NormalPiece::ListFields(FieldList& fields) {
    PieceDefinition::ListFields(fields);
    fields.Add("weightedSpawn", weightedSpawn);
    fields.Add("weights", weights);
}

void NormalPiece::OnStarted() {
    totalWeight = TotalWeight(weights, Cgm().NumOfActiveType);
}

int NormalPiece::TotalWeight(const std::vector<int>& weights, int colours) {
    return std::accumulate(weights.begin(), weights.begin() + std::min<std::size_t>(colours, weights.size()), 0);
}

// With weights 3 and 2 the total is 5: draws 1 and 2 give slot 0, 3 and 4 give slot 1, and 5 gives
// nothing.
std::optional<int> NormalPiece::DrawByWeight(const std::vector<int>& weights, int colours, int total) {
    const int selected = Random::Range(1, total + 1);
    int addedWeight = 0;
    for (int slot = 0; slot < colours && slot < std::ssize(weights); ++slot) {
        addedWeight += weights[slot];
        if (weights[slot] > 0 && selected < addedWeight) {
            return slot;
        }
    }
    return std::nullopt;
}

int NormalPiece::skinToUseDuringSpawn(int, int) {
    // In that example the empty draw becomes slot 0, which so comes up for three draws in five.
    return DrawByWeight(weights, Cgm().NumOfActiveType, totalWeight).value_or(0);
}

bool NormalPiece::matchConditions(int xPos, int yPos, const MatchRuns& runs) {
    // Runs leave out the origin, so two others make three in a line.
    if (runs.AxesWithAtLeast(2) == 0) {
        return false;
    }
    ScoreMatch(xPos, yPos);
    Cgm().board(xPos, yPos).destroyBox();
    return true;
}

void NormalPiece::onPieceDestroyed(GamePiece& gp) {
    PieceDefinition::onPieceDestroyed(gp);
    AnimPlayManager::Instance().PieceBlastAnim(gp.position);
}

}  // namespace marlune
