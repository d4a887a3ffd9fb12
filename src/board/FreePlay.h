// Rules for a board that is played without a level: no goal and no end. For trying out layouts, and for tests.
#pragma once

#include <vector>

#include "board/LevelRules.h"

namespace marlune {

class FreePlay : public LevelRules {
public:
    // Slides the built board in, starts it and opens it to the player.
    void Begin();

    // Drops fodder as the level's own conditions ask, when there is such a level.
    void OnInit(int levelId) override;
    void GamePrepare() override { m_Status = AllEnum::GameStatus::GS_Prepare; }
    void GameStart() override {}
    void GameSettlement() override { m_Status = AllEnum::GameStatus::GS_Settlement; }
    void GameOver() override { m_Status = AllEnum::GameStatus::GS_Over; }
    void UpdateMoves(int moveChange) override { movesUsed += moveChange; }

    bool CanSpawnFodden(int x, int y) override;
    void AddFodder(std::shared_ptr<GamePiece> piece) override { fodderOnBoard.push_back(std::move(piece)); }
    void RemoveFodder(std::shared_ptr<GamePiece> piece) override;

    AllEnum::GameStatus LevelStatus() const override { return m_Status; }
    void SwitchLevelStatus(AllEnum::GameStatus status) override { m_Status = status; }
    void EndMagicCaneCleansing() override {}
    bool WantsComboView() const override { return false; }

    int movesUsed = 0;
    // Each of these columns holds one piece of fodder at a time.
    std::vector<int> fodderColumns;
    std::vector<std::shared_ptr<GamePiece>> fodderOnBoard;
    int fodderCollected = 0;

private:
    AllEnum::GameStatus m_Status = AllEnum::GameStatus::GS_LoadData;
};

}  // namespace marlune
