// Builds the frame that follows the board's outline and runs round its holes.
#pragma once

#include <vector>

#include "board/GameBorder.h"

namespace marlune {

class BorderManager : public Component {
public:
    void InitBorder();
    GameBorder& CreateBorder(Board& board, float size);
    static void SetBoardBorder(const Board* board, GameBorder& gameBorder);

    // By column, then by row.
    std::vector<std::vector<Ref<GameBorder>>> m_GamBorderArr;
};

}  // namespace marlune
