// How one kind of piece behaves: which shape makes it, what it does when destroyed, and what it combines with.
// A board has one component of each kind, in "EditorPrefabs/PiecesManager". Of two kinds whose shapes both fit a match,
// the later one in that order is made; of two that claim a new piece, the earlier.
#pragma once

#include <vector>

#include "board/BoardEnums.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class BrizzGameManager;
class GamePiece;

class PieceDefinition : public Component {
public:
    static BrizzGameManager& Cgm();

    // Whether the runs through a cell are this kind's shape. If so it deals with that cell, and the board with the
    // runs.
    virtual bool matchConditions(int /*xPos*/, int /*yPos*/, const MatchRuns& /*runs*/) { return false; }
    // Just before the piece is destroyed. True leaves the piece, marked, for the power to remove.
    virtual bool performPower(CellPos /*arrayRef*/) { return false; }
    virtual bool PropEffect(CellPos /*arrayRef*/) { return false; }
    // Whether a swap combines the two pieces; with `execute` it also starts that. The first cell is always the dragged
    // one. Both kinds are asked in the first form, then both in the second.
    virtual bool powerMatched(int /*posX1*/, int /*posY1*/, int /*posX2*/, int /*posY2*/, bool /*execute*/,
                              PieceDefinition& /*pdMain*/, PieceDefinition& /*pdSub*/) {
        return false;
    }
    virtual bool powerMatched(CellPos /*posA*/, CellPos /*posB*/, bool /*execute*/, GamePiece& /*thisGp*/,
                              GamePiece& /*otherGp*/) {
        return false;
    }

    virtual void onGameStart(Board&) {}
    // Each time the piece is dressed.
    virtual void onPieceCreated(GamePiece&) {}
    virtual void onPieceDestroyed(GamePiece& gp);
    virtual void onPieceClicked(GamePiece&) {}
    virtual void onPieceDoubleClicked(GamePiece&) {}
    virtual void onPlayerMove(Board&) {}
    virtual void onPlayAnim(GamePiece& gp, AllEnum::PiecePlayAnim piecePlayAnim, bool pama);
    virtual void onBoardCheck(Board&) {}
    virtual void onBoardStabilize(Board&, bool /*isPlayerMoved*/) {}
    // A match happened next to the piece.
    virtual void splashDamage(Board&) {}

    virtual SceneObject& getSkin(int num) { return *skin.at(num); }
    // A kind claims a new piece by answering with itself.
    virtual PieceDefinition* chanceToSpawnThis(int /*x*/, int /*y*/) { return nullptr; }
    virtual int skinToUseDuringSpawn(int /*x*/, int /*y*/) { return 0; }
    virtual void extraPiecePositioning(SceneObject& /*thisPiece*/) {}
    // Collects the runs through a cell and offers them to the kind with that number.
    virtual void checkPattern(int xPos, int yPos, int checkNum);

    void ListFields(FieldList& fields) override;

    bool createdByMatch = true;
    // It joins no runs and has no colour to count.
    bool isSpecial = false;
    // A double tap or any swap fires it.
    bool isCanClick = false;
    bool isDestructible = true;
    bool allowGravity = true;
    // It slides diagonally even where nothing is in the way.
    bool landslideEffect = false;
    bool ignoreReset = false;
    // It is not fired at the end of a level.
    bool ignorePopSpecial = false;
    // It ends line sweeps.
    bool isHinderable = false;
    bool isPanelDestroy = true;
    // For each cell of a match of this kind's shape, and for each cell that its power destroys.
    int scorePerCube = 0;
    int destoryScore = 0;
    // By colour slot.
    std::vector<Ref<SceneObject>> skin;

protected:
    // Adds to the combo and scores the origin of a match.
    void ScoreMatch(int xPos, int yPos) const;
};

}  // namespace marlune
