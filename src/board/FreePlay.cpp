/*
 * Prepares a board, starts it and opens it to moves after a fixed delay, and decides where fodder
 * may spawn by comparing the columns read from a level's conditions with the fodder now on the
 * board.
 */
#include "board/FreePlay.h"

#include "board/BrizzGameManager.h"
#include "data/tables/ModelDataRoot.h"

namespace marlune {
namespace {

// A little longer than the board takes to slide in.
constexpr float kPrepareSeconds = 1.1f;

}  // namespace

void FreePlay::OnInit(int levelId) {
    if (levelId == 0) {
        return;
    }
    if (const auto conditions = ModelDataRoot::Instance().GetLevelData().GetLevelConditionInfo(levelId)) {
        for (const Vector2IntSerializer& cell : conditions->CollectSpawnPosList) {
            fodderColumns.push_back(cell.x);
        }
    }
}

void FreePlay::Begin() {
    QuorlUtils::cgm->GamePrepare();
    CallAfter(kPrepareSeconds, [] {
        QuorlUtils::cgm->GameStart();
        QuorlUtils::cgm->SetBoardMoveAble(true);
    });
}

bool FreePlay::CanSpawnFodden(int x, int) {
    const auto isInColumn = [x](const std::shared_ptr<GamePiece>& piece) { return piece->master->arrayRef.x == x; };
    // With no columns the first test already fails. Columns 2, 2 and 5 give a limit of 3, but a
    // column takes no second piece, so one piece each in 2 and 5 fills them.
    return std::ranges::count(fodderColumns, x) > 0 && fodderOnBoard.size() < fodderColumns.size() &&
           std::ranges::none_of(fodderOnBoard, isInColumn);
}

void FreePlay::RemoveFodder(std::shared_ptr<GamePiece> piece) {
    std::erase(fodderOnBoard, piece);
    ++fodderCollected;
}

}  // namespace marlune
