/*
 * Counts how many axes hold a long enough run, leaving out linkedCubesXY, and reverses directions.
 */
#include "board/BoardEnums.h"

namespace marlune {

int MatchRuns::AxesWithAtLeast(std::size_t cells) const {
    int axes = 0;
    for (const BoardList* run : {&linkedCubesX, &linkedCubesY, &linkedCubesTRBL, &linkedCubesTLBR}) {
        axes += run->size() >= cells ? 1 : 0;
    }
    return axes;
}

BoardDirection Opposite(BoardDirection direction) {
    using enum BoardDirection;
    // Indexed by the direction's number, so the order must follow BoardDirection; Null stays Null.
    constexpr std::array kOpposites{Bottom, Top, Right, Left, TopLeft, TopRight, BottomRight, BottomLeft, Null};
    return kOpposites.at(static_cast<std::size_t>(direction));
}

}  // namespace marlune
