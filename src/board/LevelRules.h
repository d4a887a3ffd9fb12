// All that a board needs of the level it is played in. One sits on the board manager's own object: the level's goal
// checker, which passes the questions about the level's state on to its scene, or FreePlay where there is no level.
#pragma once

#include <memory>

#include "board/BoardEnums.h"
#include "engine/scene/Component.h"

namespace marlune {

class GamePiece;

class LevelRules : public Component {
public:
    // The board manager calls these from its own hooks of the same names. OnInit comes before the board is built.
    virtual void OnInit(int levelId) = 0;
    virtual void GamePrepare() = 0;
    virtual void GameStart() = 0;
    virtual void GameSettlement() = 0;
    virtual void GameOver() = 0;

    // With 1 for each move of the player.
    virtual void UpdateMoves(int moveChange) = 0;
    // Whether the player may make so many more moves. A board takes no move that the level does not give.
    virtual bool AllowsMoves([[maybe_unused]] int moves) const { return true; }

    virtual bool CanSpawnFodden(int x, int y) = 0;
    // Once for each piece, however often it is dressed.
    virtual void AddFodder(std::shared_ptr<GamePiece> piece) = 0;
    virtual void RemoveFodder(std::shared_ptr<GamePiece> piece) = 0;

    virtual AllEnum::GameStatus LevelStatus() const = 0;
    virtual void SwitchLevelStatus(AllEnum::GameStatus status) = 0;
    // Each time the board settles, just before the subscribers hear of it.
    virtual void EndMagicCaneCleansing() = 0;
    // Whether the board should open the screen "ComboView" when it is built.
    virtual bool WantsComboView() const { return true; }
};

}  // namespace marlune
