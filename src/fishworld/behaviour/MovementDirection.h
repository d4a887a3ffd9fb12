// Draws one of the nine directions in which a fish may wander, by their weights.
#pragma once

#include <array>

namespace marlune {

// In the x-y plane of the world: front is +x and left is up.
namespace moveDirection {
enum : int { none, front, back, left, right, leftFront, rightFront, leftBack, rightBack, kCount };
}

using DirectionWeights = std::array<float, moveDirection::kCount>;

class MovementDirection {
public:
    void OnInit(const DirectionWeights& dirWeight) { CalculationWeight(dirWeight); }
    void CalculationWeight(const DirectionWeights& dirWeight);
    int GetMoveDirectionOfWeight() const;
    int MoveDirectionOfWeight(const DirectionWeights& dirWeight);

private:
    // Running totals.
    DirectionWeights moveDirectionWeight{};
};

}  // namespace marlune
