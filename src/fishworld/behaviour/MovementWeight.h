// Weighs a fish's next direction by its last moves: it tends to carry on, seldom turns straight back, and is sent back
// after three equal moves.
#pragma once

#include <deque>
#include <string>

#include "engine/base/Math.h"
#include "fishworld/behaviour/MovementDirection.h"

namespace marlune {

class MovementWeight {
public:
    struct MoveRecord {
        Vec3 targetPos{0};
        Vec3 curPos{0};
        int targetDirection = 0;
        int curDirection = 0;

        std::string ToString() const;
    };

    void OnInit(const DirectionWeights& baseWeights);
    bool AddMoveRecord(Vec3 curPos, int curDirection, Vec3 targetPos, int targetDirection);
    const DirectionWeights& CalWeight();
    void ResetCalMoveDirectionWeight() { calMoveDirectionWeight = moveDirectionWeight; }

private:
    void SameDirectionIncreaseWeight();
    void CheckSameDirectionCountAddWeight();

    DirectionWeights moveDirectionWeight{};
    DirectionWeights calMoveDirectionWeight{};
    // Oldest first.
    std::deque<MoveRecord> directionRecord;
};

}  // namespace marlune
