// The piece in one cell: a type, a colour and the object that shows it. It keeps its identity when it changes type or
// colour. Destroying it takes its type away, and whoever still holds it is left with an empty shell.
#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "pieces/PieceDefinition.h"

namespace marlune {

class GamePiece : public std::enable_shared_from_this<GamePiece> {
public:
    // Does not dress it.
    GamePiece(PieceDefinition& newPd, Board& newMaster, int type, Vec3 newPosition);

    AllEnum::GamePieceColor PieceColor() const { return static_cast<AllEnum::GamePieceColor>(slotNum); }

    void init() { dressMe(); }
    // Gives it a new skin for its type and colour, at `position`.
    void dressMe();
    // Drops the skin.
    void destroyCall();
    // With the type's hook, and counted by its colour.
    void destroy();
    // With the type's hook, but not counted.
    void specialRemovePiece();
    // With neither.
    void removePiece();
    void DestroyDirect() { removePiece(); }
    // Leaves a type that ignores resets as it is.
    void resetMe(PieceDefinition& pieceType, int skinNum);
    void specialMe(PieceDefinition& specialType);
    void specialMe(int skinNum);

    // These concern the tracker on the skin.
    void PointTrackerAtCell() const;
    void SetTouchable(bool isTouchable) const;
    bool IsTouchable() const;

    int slotNum;
    Ref<SceneObject> thisPiece;
    Ref<Board> master;
    // The tween that is moving the skin.
    TweenId extraEffectID = 0;
    // Doomed: it joins no run, and ordinary destruction passes it by.
    bool markedForDestroy = false;
    // The same for a moment after a match has made it.
    bool justCreated = false;
    // The level has it on its list of fodder.
    bool isListedAsFodder = false;
    Ref<PieceDefinition> pd;
    // The centre of the cell that it was last sent to.
    Vec3 position;
};

}  // namespace marlune
