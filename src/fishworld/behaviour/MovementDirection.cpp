/*
 * Turns the weights into running totals and picks the first direction whose total reaches a random
 * draw. The totals serve for further draws until CalculationWeight runs again.
 */
#include "fishworld/behaviour/MovementDirection.h"

#include <numeric>

#include "engine/base/Random.h"

namespace marlune {

void MovementDirection::CalculationWeight(const DirectionWeights& dirWeight) {
    std::partial_sum(dirWeight.begin(), dirWeight.end(), moveDirectionWeight.begin());
}

int MovementDirection::GetMoveDirectionOfWeight() const {
    const float draw = Random::Range(0.0f, moveDirectionWeight.back());
    for (int direction = moveDirection::front; direction < moveDirection::kCount; ++direction) {
        // With front 50, back 25, left 25 and the rest zero, the totals begin 50, 75, 100, so a
        // draw of 60 gives back.
        if (draw <= moveDirectionWeight[direction]) {
            return direction;
        }
    }
    return moveDirection::none;
}

int MovementDirection::MoveDirectionOfWeight(const DirectionWeights& dirWeight) {
    CalculationWeight(dirWeight);
    return GetMoveDirectionOfWeight();
}

}  // namespace marlune
