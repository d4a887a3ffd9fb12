/*
 * Carries out what happens in one cell: pieces arrive, leave, fire, change type and slide, and
 * panels take hits. Changes of the piece pointer go through SetPiece, which tells the manager,
 * clears the record flags and points the piece back at its cell. Destruction goes from destroyBox
 * or forceDestroyBox through FireAndDestroy to DestroyPieceAndHitPanel, or stops halfway with a
 * marked piece that destroyMarked finishes. The logical position of a piece jumps to the cell at
 * once, while its skin follows by tween.
 */
#include "board/Board.h"

#include "board/BrizzGameManager.h"
#include "board/HUDPopUp.h"
#include "board/PanelTracker.h"
#include "board/types/PanelTypes.h"
#include "engine/base/Log.h"

namespace marlune {
namespace {

constexpr Vec3 kPopupOffset{0, 0, -20};

// A skin follows one tween at a time: an older one that outlasted a newer would drag it back.
void SlideSkin(SceneObject& skin, TweenId& tween, Vec3 to, float seconds) {
    Tween::Kill(tween);
    // The skin keeps its own depth; only x and y come from the target.
    tween = Tween::Move(skin, {to.x, to.y, skin.Position().z}, seconds).SetEase(Ease::Linear).Id();
}

void BounceSkin(SceneObject& skin, TweenId& tween, const BouncePath& path, float seconds) {
    const auto level = [depth = skin.Position().z](Vec3 point) { return Vec3(point.x, point.y, depth); };
    Tween::Kill(tween);
    // The tween takes the start control before the end control, while BouncePath declares them the
    // other way round, so pass them by name.
    const Tween bounce = Tween::Bezier(skin, level(path.start), level(path.startControl), level(path.endControl),
                                       level(path.end), seconds);
    tween = bounce.SetEase(Ease::Linear).Id();
}

}  // namespace

Board::Board(BrizzGameManager& manager, CellPos boardPosition, Vec3 pos)
    : gm(manager),
      arrayRef(boardPosition),
      localPos(pos),
      position(manager.Object().ToWorld(pos)),
      panel(*manager.panelTypes.at(0), 0, *this) {
    CreateScorePopup();
    SetPiece(std::make_shared<GamePiece>(*gm.pieceTypes.at(0), *this, gm.ranType(), position));
}

void Board::CreateScorePopup() {
    if (!gm.scoreHUDObj) {
        Console::Log("No scoreHUD prefab detected...");
        return;
    }
    scoreHUD = gm.scoreHUDObj->Clone(gm.Object()).GetComponent<HUDPopUp>();
    if (!scoreHUD) {
        Console::Log("scoreHUD 'HUDPopUp' script missing from prefab~!!");
    }
    PlaceScorePopup();
}

void Board::PlaceScorePopup() {
    if (scoreHUD) {
        scoreHUD->Object().SetPosition(position + kPopupOffset);
        scoreHUD->Measure();
    }
}

void Board::init() {
    _piece->init();
    panel.initPanels();
}

void Board::onGameStart() {
    if (isFilled()) {
        pd()->onGameStart(*this);
    }
    pnd()->onGameStart(*this);
}

void Board::refreshBoardPosition() {
    // Both positions come first, because the popup, the piece and the panels below are placed from
    // them.
    localPos = gm.LocalCellPosition(arrayRef);
    position = gm.Object().ToWorld(localPos);
    PlaceScorePopup();
    RedressPiece();
    panel.createPanels();
    for (SubBoardPanel* edge : allSubPanels) {
        edge->createPanels();
    }
}

void Board::RedressPiece() {
    if (isFilled()) {
        _piece->position = position;
        _piece->dressMe();
    }
}

void Board::syncReference() {
    if (_piece) {
        _piece->master = this;
    }
    panel.master = this;
    syncSubPanelReference();
}

void Board::SetPiece(std::shared_ptr<GamePiece> value) {
    _piece = std::move(value);
    // Reads the flag and clears it in one step, so that it silences a single call and the next
    // change is reported again.
    if (!std::exchange(ignoreNotifyOnce, false)) {
        gm.notifyBoardHasChanged();
    }
    isFlagDestroy = false;
    isFlagAdd = false;
    isFlagBrizzAdd = false;
    isActive = true;
    if (_piece) {
        _piece->master = this;
    }
}

// The piece moves as a shared pointer, and for a moment both cells hold it. Emptying the origin
// with null leaves the piece's master alone, so it still points here.
void Board::TakePieceFrom(Board& origin) {
    if (_piece) {
        _piece->removePiece();
    }
    SetPiece(origin._piece);
    origin.SetPiece(nullptr);
}

void Board::ExchangePieces(Board& other) {
    // Keeps the old piece alive while the first SetPiece overwrites the pointer to it.
    const std::shared_ptr<GamePiece> own = _piece;
    SetPiece(other._piece);
    other.SetPiece(own);
}

void Board::SetJustCreated(bool value) {
    if (isFilled()) {
        _piece->justCreated = value;
    }
}

bool Board::IsEmptyType() const {
    return IsExactly<EmptyPanel>(pnd());
}

bool Board::isEmptyType(BoardDirection bd) const {
    const Board* neighbour = boardEnumToReference(bd);
    // Beyond the edge of the board counts as empty, the same as a hole.
    return neighbour == nullptr || neighbour->IsEmptyType();
}

bool Board::allowGravity() const {
    return panel.isStealable() && isFilled() && !isFalling && pd()->allowGravity;
}

bool Board::replacementNeeded() {
    // The panel must be asked before isFilled: that call may itself fill the cell, and the later
    // test has to see it.
    return panel.allowsGravity() && !isBeingDelayed && !isFilled() && !isFalling;
}

bool Board::canBeMatched() const {
    return panel.isMatchable() && isFilled() && !isFalling && !_piece->justCreated && !_piece->markedForDestroy &&
           !pd()->isSpecial;
}

bool Board::canBeMatched(const SubBoardPanel& edge) const {
    return edge.isMatchable() && canBeMatched();
}

bool Board::IsHinderable() const {
    return pnd()->isHinderable || (isFilled() && pd()->isHinderable);
}

int Board::GetScorePerCube() const {
    // Unlike IsExactly, the cast also accepts classes derived from BasicPanel. On such a panel the
    // piece sets the score and an empty cell gives 0. On any other, the panel's score counts
    // alone: a piece worth 10 on a panel worth 50 gives 50.
    if (dynamic_cast<BasicPanel*>(pnd()) == nullptr) {
        return pnd()->scorePerCube;
    }
    return isFilled() ? pd()->scorePerCube : 0;
}

void Board::panelHit() {
    for (SubBoardPanel* edge : allSubPanels) {
        // The compound form runs gotHit even when isActive is already true; a short-circuiting or
        // would skip the hit.
        isActive |= edge->gotHit();
    }
    isActive |= panel.gotHit();
}

void Board::SplashDamage() {
    isActive |= panel.splashDamage();
    if (isFilled()) {
        pd()->splashDamage(*this);
    }
}

void Board::destroyBox() {
    // A new piece, a marked one or an indestructible panel shields the whole cell, so not even the
    // panel is hit.
    if (justCreated() || HoldsMarkedPiece() || !panel.isDestructible()) {
        return;
    }
    if (isFilled() && pd()->isDestructible) {
        FireAndDestroy();
    } else {
        panelHit();
    }
}

void Board::forceDestroyBox() {
    if (isFilled() && !HoldsMarkedPiece()) {
        FireAndDestroy();
    }
}

void Board::FireAndDestroy() {
    // A true result means the power needs its piece for longer: the piece stays, marked, and
    // destroyMarked ends it later. Otherwise it goes right away, unless the power marked it
    // itself.
    if (pd()->performPower(arrayRef)) {
        _piece->markedForDestroy = true;
    }
    // A power that marks its own piece removes it later.
    if (!HoldsMarkedPiece()) {
        DestroyPieceAndHitPanel();
    }
}

void Board::destroyMarked() {
    if (_piece) {
        _piece->markedForDestroy = false;
    }
    DestroyPieceAndHitPanel();
    // A survivor needs a new skin: the old one takes no touches, and a combination may have left it pulsing elsewhere.
    RedressPiece();
}

void Board::DestroyPieceAndHitPanel() {
    // Decided before the piece is destroyed, since afterwards it has no type and the cell would
    // count as empty. A piece whose isPanelDestroy is false would then hit the panel after all.
    const bool hitsPanel = !isFilled() || pd()->isPanelDestroy;
    // The local copy keeps the piece alive until destroy returns, even if the cell is given
    // another piece meanwhile.
    if (const std::shared_ptr<GamePiece> doomed = _piece; doomed && pnd()->isPieceDestroy) {
        doomed->destroy();
    }
    isFalling = false;
    if (hitsPanel) {
        panelHit();
    }
}

void Board::convertToSpecial(PieceDefinition& type) {
    convertToSpecial(type, _piece ? _piece->slotNum : 0);
}

void Board::convertToSpecial(PieceDefinition& type, int newSlotNum) {
    if (isFilled()) {
        // The power must fire while the piece still has its type, so before destroy.
        pd()->performPower(arrayRef);
        _piece->destroy();
    }
    convertToSpecialNoDestroy(type, newSlotNum);
}

void Board::convertToSpecialNoDestroy(PieceDefinition& type, int newSlotNum) {
    if (_piece) {
        convertToForce(type, newSlotNum);
    } else {
        MakePiece(type, newSlotNum, position);
    }
}

void Board::convertToForce(PieceDefinition& type, int newSlotNum) {
    // The same GamePiece object is reused with a new slot and type. SetPiece does not run, so this
    // step itself neither reports a change nor clears the record flags. An empty pointer is left
    // as it is.
    if (_piece) {
        _piece->DestroyDirect();
        _piece->slotNum = newSlotNum;
        _piece->specialMe(type);
    }
}

void Board::setSpecialPiece(PieceDefinition& type) {
    if (!pnd()->hasStartingPiece) {
        return;
    }
    _piece->removePiece();
    // A special type picks its slot from the cell's coordinates; a normal one keeps the slot that
    // the piece already has.
    if (type.isSpecial) {
        _piece->slotNum = type.skinToUseDuringSpawn(arrayRef.x, arrayRef.y);
    }
    _piece->pd = type;
}

void Board::MakePiece(PieceDefinition& type, int skinNum, Vec3 place) {
    SetPiece(std::make_shared<GamePiece>(type, *this, skinNum, place));
    _piece->init();
}

void Board::reset(PieceDefinition& type, int skinNum) {
    if (!panel.isFillable()) {
        return;
    }
    if (isFilled()) {
        _piece->resetMe(type, skinNum);
    } else {
        MakePiece(type, skinNum, position);
    }
    isFalling = false;
    isActive = true;
}

void Board::spawnNew(PieceDefinition& type, Vec3 offset, float seconds, int skinNum) {
    // The offset is subtracted: with the cell at y 10 and an offset of 3, the piece starts at 7
    // and slides up to 10.
    MakePiece(type, skinNum, position - offset);
    applyTweening(seconds);
}

void Board::spawnNewAppear(PieceDefinition& type, float appearSpeed, int skinNum) {
    MakePiece(type, skinNum, position);
    SceneObject& skin = *_piece->thisPiece;
    // Read before the scale is set to zero, or the piece would grow to nothing. The x value serves
    // all three axes, so the skin must be scaled evenly.
    const Vec3 fullScale(skin.LocalScale().x);
    Tween::KillAllOf(skin);
    skin.SetLocalScale(Vec3(0));
    Tween::Scale(skin, fullScale, appearSpeed).SetEase(Ease::Linear);
}

void Board::applyTweening(float seconds) {
    const Ref<SceneObject> skin = PieceSkin();
    if (_piece) {
        _piece->position = position;
    }
    if (skin) {
        _piece->PointTrackerAtCell();
        SlideSkin(*skin, _piece->extraEffectID, position, seconds);
    }
    for (PanelInfo* layer : panel.TravellingLayers()) {
        if (const Ref<SceneObject> layerSkin = layer->Skin()) {
            layerSkin->GetOrAddComponent<PanelTracker>().arrayRef = arrayRef;
            SlideSkin(*layerSkin, layer->extraEffectID, position, seconds);
        }
    }
    // With no skin and no panel that travels, nothing is on its way into this cell, so it must not
    // stay busy.
    if (!skin && !pnd()->TravelsByGravity()) {
        isFalling = false;
    }
}

void Board::applyTweeningAfterEffects(float effectSpeed, const BouncePath& path) {
    const Ref<SceneObject> skin = PieceSkin();
    // Without a piece skin the panel layers do not bounce either, and the cell is freed at once.
    if (!skin) {
        isFalling = false;
        return;
    }
    BounceSkin(*skin, _piece->extraEffectID, path, effectSpeed);
    for (PanelInfo* layer : panel.TravellingLayers()) {
        if (const Ref<SceneObject> layerSkin = layer->Skin()) {
            BounceSkin(*layerSkin, layer->extraEffectID, path, effectSpeed);
        }
    }
}

}  // namespace marlune
