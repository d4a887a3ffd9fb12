// One cell: its place, its neighbours and edges, the piece in it and the stack of panels under that piece.
#pragma once

#include <memory>
#include <vector>

#include "board/BoardPanel.h"
#include "pieces/GamePiece.h"

namespace marlune {

class BrizzGameManager;
class HUDPopUp;
class SubBoardPanel;

// A cubic curve.
struct BouncePath {
    Vec3 start;
    Vec3 endControl;
    Vec3 startControl;
    Vec3 end;
};

class Board : public Tracked {
public:
    // Starts with an undressed normal piece of a random colour on a plain floor.
    Board(BrizzGameManager& manager, CellPos boardPosition, Vec3 pos);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Set-up, in this order.
    void initNeighbourReferences();
    void syncSubPanelReference();
    void init();
    void onGameStart();
    void refreshBoardPosition();
    void syncReference();

    // A destroyed piece stays behind without a type until the cell is refilled, so ask isFilled and not piece().
    const std::shared_ptr<GamePiece>& piece() const { return _piece; }
    void SetPiece(std::shared_ptr<GamePiece> value);
    void TakePieceFrom(Board& origin);
    void ExchangePieces(Board& other);
    bool isFilled() const { return pd() != nullptr; }
    // Null for an empty cell.
    PieceDefinition* pd() const { return _piece ? _piece->pd.Get() : nullptr; }
    Ref<SceneObject> PieceSkin() const { return _piece ? _piece->thisPiece : nullptr; }
    PanelDefinition* pnd() const { return panel.pnd(); }
    bool justCreated() const { return isFilled() && _piece->justCreated; }
    void SetJustCreated(bool value);
    bool HoldsMarkedPiece() const { return isFilled() && _piece->markedForDestroy; }

    // Neighbours and edges (BoardLinks.cpp). A square cell has diagonal links too, but no sides there.
    bool HasSide(BoardDirection bd) const;
    Board* boardEnumToReference(BoardDirection bd) const;
    // Like boardEnumToReference, but only across a side.
    Board* NeighbourToward(BoardDirection bd) const { return HasSide(bd) ? boardEnumToReference(bd) : nullptr; }
    bool IsNeighbour(const Board& other) const;
    BoardDirection neighbourBoardToEnum(const Board* cell) const;
    Board* getBoardFromDirection(BoardDirection bd, int distance) const;
    // Nearest first, without this cell.
    BoardList getAllBoardInDirection(BoardDirection bd) const;
    BoardList getAllBoardInDirectionNoEmpty(BoardDirection bd) const;
    // Appends the cells in a direction for as long as they would match with a piece of this colour here.
    void CollectRun(BoardDirection bd, int colour, BoardList& run) const;
    Board* RandomNeighbourBoard() const;
    SubBoardPanel* getSubPanelFrom(BoardDirection bd) const;
    SubBoardPanel* getSubPanelBetween(const Board* neighbour) const;
    SubBoardPanel* subPanelTop() const;
    SubBoardPanel* subPanelBottom() const;
    SubBoardPanel* subPanelLeft() const;
    SubBoardPanel* subPanelRight() const;
    SubBoardPanel* subPanelTopLeft() const;
    SubBoardPanel* subPanelBottomLeft() const;
    SubBoardPanel* subPanelTopRight() const;
    SubBoardPanel* subPanelBottomRight() const;

    // Whether this cell is a hole, and whether there is a hole or nothing in a direction.
    bool IsEmptyType() const;
    bool isEmptyType(BoardDirection bd) const;
    // Whether gravity may take the piece out.
    bool allowGravity() const;
    // Asking a portal's exit may fill it.
    bool replacementNeeded();
    bool canBeMatched() const;
    bool canBeMatched(const SubBoardPanel& edge) const;
    // Whether a line sweep ends here.
    bool IsHinderable() const;
    int GetScorePerCube() const;

    void panelHit();
    void SplashDamage();
    // Fires and destroys the piece, as far as it and the panels allow, and hits the panels.
    void destroyBox();
    void forceDestroyBox();
    void destroyMarked();

    // The old piece fires and is counted.
    void convertToSpecial(PieceDefinition& type);
    void convertToSpecial(PieceDefinition& type, int newSlotNum);
    // The old piece goes silently.
    void convertToSpecialNoDestroy(PieceDefinition& type, int newSlotNum);
    void convertToForce(PieceDefinition& type, int newSlotNum);
    // For the layout, before anything is dressed.
    void setSpecialPiece(PieceDefinition& type);
    void reset(PieceDefinition& type, int skinNum);
    void spawnNew(PieceDefinition& type, Vec3 offset, float seconds, int skinNum);
    void spawnNewAppear(PieceDefinition& type, float appearSpeed, int skinNum);

    // Both move the piece, and the layers that travel with it.
    void applyTweening(float seconds);
    void applyTweeningAfterEffects(float effectSpeed, const BouncePath& path);

    BrizzGameManager& gm;
    const CellPos arrayRef;
    Vec3 localPos;
    Vec3 position;
    BoardPanel panel;
    Ref<HUDPopUp> scoreHUD;

    // Busy: a piece is moving in or out, or a timed destruction holds the cell.
    bool isFalling = false;
    // Changed since the last match check.
    bool isActive = true;
    // A refill is pending.
    bool isBeingDelayed = false;
    // A piece had come to rest here, so the next refill waits the gravity delay.
    bool mustWait = true;
    // The speed factor of the piece that is passing through.
    float dropSpeed = 0;
    // The next SetPiece does not count as a change of the board.
    bool ignoreNotifyOnce = false;
    // For the clear records; a new piece clears them.
    bool isFlagDestroy = false;
    bool isFlagAdd = false;
    bool isFlagBrizzAdd = false;
    // Handed out by the manager's two random picks.
    bool isGwPropSelect = false;
    bool isSettlementSelect = false;

    Board* top = nullptr;
    Board* bottom = nullptr;
    Board* left = nullptr;
    Board* right = nullptr;
    Board* topLeft = nullptr;
    Board* topRight = nullptr;
    Board* bottomLeft = nullptr;
    Board* bottomRight = nullptr;
    BoardList allNeighbourBoards;
    std::vector<SubBoardPanel*> allSubPanels;

private:
    void CreateScorePopup();
    void PlaceScorePopup();
    void MakePiece(PieceDefinition& type, int skinNum, Vec3 place);
    void RedressPiece();
    void FireAndDestroy();
    void DestroyPieceAndHitPanel();

    std::shared_ptr<GamePiece> _piece;
};

}  // namespace marlune
