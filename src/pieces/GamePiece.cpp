/*
 * Keeps the skin in step with the type and slot. Changes of either go through dressMe, which drops
 * the old skin and fits a new one. Removal runs from destroy through specialRemovePiece to
 * removePiece, each adding one step to the next.
 */
#include "pieces/GamePiece.h"

#include "board/BrizzGameManager.h"
#include "board/PieceTracker.h"
#include "engine/physics/BoxCollider.h"

namespace marlune {

GamePiece::GamePiece(PieceDefinition& newPd, Board& newMaster, int type, Vec3 newPosition)
    : slotNum(type), master(newMaster), pd(newPd), position(newPosition) {}

void GamePiece::dressMe() {
    // The old skin goes first, before its handle is overwritten. A piece without a type stays
    // bare.
    destroyCall();
    if (!pd) {
        return;
    }
    thisPiece = QuorlUtils::TakeSkin(pd->getSkin(slotNum));
    pd->onPieceCreated(*this);
    thisPiece->SetPosition(position);
    thisPiece->GetOrAddComponent<BoxCollider>();
    QuorlUtils::autoScalePadded(*thisPiece);
    pd->extraPiecePositioning(*thisPiece);
    PointTrackerAtCell();
}

void GamePiece::destroyCall() {
    if (thisPiece && QuorlUtils::isPooling()) {
        // A pooled skin may be used again, so it goes back touchable and at normal scale.
        SetTouchable(true);
        thisPiece->SetLocalScale(Vec3(1));
    }
    QuorlUtils::ReleaseSkin(thisPiece);
}

void GamePiece::destroy() {
    // Counted before the removal, which clears the type. Special pieces are not counted by colour.
    if (pd && !pd->isSpecial) {
        ++master->gm.matchCount.at(slotNum);
    }
    specialRemovePiece();
}

void GamePiece::specialRemovePiece() {
    if (pd) {
        pd->onPieceDestroyed(*this);
    }
    removePiece();
}

void GamePiece::removePiece() {
    pd = nullptr;
    destroyCall();
}

void GamePiece::resetMe(PieceDefinition& pieceType, int skinNum) {
    if (!pd->ignoreReset) {
        slotNum = skinNum;
        specialMe(pieceType);
    }
}

void GamePiece::specialMe(PieceDefinition& specialType) {
    pd = specialType;
    dressMe();
}

void GamePiece::specialMe(int skinNum) {
    slotNum = skinNum;
    dressMe();
}

void GamePiece::PointTrackerAtCell() const {
    if (thisPiece) {
        thisPiece->GetOrAddComponent<PieceTracker>().arrayRef = master->arrayRef;
    }
}

void GamePiece::SetTouchable(bool isTouchable) const {
    if (thisPiece) {
        thisPiece->Require<PieceTracker>().SetEnabled(isTouchable);
    }
}

bool GamePiece::IsTouchable() const {
    return thisPiece && thisPiece->Require<PieceTracker>().IsEnabled();
}

}  // namespace marlune
