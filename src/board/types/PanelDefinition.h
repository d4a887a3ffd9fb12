// How one kind of panel behaves. A board has one component of each kind, which all its cells share; what belongs to
// one cell is in its BoardPanel, which every operation is handed.
#pragma once

#include <vector>

#include "board/BoardEnums.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class BoardPanel;

class PanelDefinition : public Component {
public:
    // What a kind answers, unless it overrides the question.
    enum Trait : unsigned {
        kGravity = 1 << 0,       // pieces fall in
        kMatchable = 1 << 1,     // its piece joins runs
        kSwitchable = 1 << 2,    // its piece can be swapped
        kDestructible = 1 << 3,  // matches and powers reach its piece
        kStealable = 1 << 4,     // its piece falls out
        kFillable = 1 << 5,      // a reshuffle or an edge portal may put a piece in
        kSolid = 1 << 6,         // the cell below is filled from the sides
        kWears = 1 << 7,         // a hit in the cell wears it
        kSplashWears = 1 << 8,   // so does a match next to it
        kSplashCounts = 1 << 9,  // and that is reported like a hit
        kBreaksVisibly = 1 << 10,
        kOpenFloor = kGravity | kMatchable | kSwitchable | kDestructible | kStealable | kFillable
    };

    // Both answer whether the layer was worn.
    virtual bool gotHit(BoardPanel& bp);
    virtual bool splashDamage(BoardPanel& bp);

    virtual void onGameStart(Board&) {}
    virtual void onPanelCreate(BoardPanel&) {}
    virtual void onPanelDestroy(BoardPanel&) {}
    virtual void onPanelClicked(BoardPanel&) {}
    virtual void onPlayerMove(BoardPanel&) {}
    virtual void onBoardCheck(BoardPanel&) {}
    virtual void onBoardStabilize(BoardPanel&, bool /*isPlayerMoved*/) {}

    virtual bool allowsGravity(BoardPanel&) { return Has(kGravity); }
    virtual bool isMatchable(const BoardPanel&) const { return Has(kMatchable); }
    virtual bool isSwitchable(const BoardPanel&) const { return Has(kSwitchable); }
    virtual bool isDestructible(const BoardPanel&) const { return Has(kDestructible); }
    virtual bool isStealable(const BoardPanel&) const { return Has(kStealable); }
    virtual bool isFillable(const BoardPanel&) const { return Has(kFillable); }
    virtual bool isSolid(const BoardPanel&) const { return Has(kSolid); }
    // Before the layer is worn.
    virtual void playAudioVisuals(BoardPanel& bp);
    // Whether `skin` lists three front skins and then the back skins, which always show.
    virtual bool HasOwnBackSkins() const { return false; }

    bool Has(Trait trait) const { return (m_Traits & trait) != 0; }
    bool TravelsByGravity() const { return panelMoveType == AllEnum::PanelMoveType::PMT_ByGravity; }
    void ListFields(FieldList& fields) override;

    bool isInFront = false;
    bool hasStartingPiece = true;
    bool hasDefaultPanel = true;
    bool showSkinUnderMultiPanels = true;
    bool hasNoSkin = false;
    // A match on it splashes the cells around.
    bool isSplashable = false;
    int defaultStrength = 1;
    // By durability, from 1.
    std::vector<Ref<SceneObject>> skin;
    // It ends line sweeps.
    bool isHinderable = false;
    // Its piece may be picked to become a special one, or to have an obstacle thrown on it.
    bool isSpecialChange = true;
    // When false, the layer takes the hit and its piece stays.
    bool isPieceDestroy = true;
    // When false, powers pass the cell by.
    bool isDestroyable = true;
    int scorePerCube = 0;
    AllEnum::PanelMoveType panelMoveType = AllEnum::PanelMoveType::PMT_None;

protected:
    explicit PanelDefinition(unsigned traits) : m_Traits(traits) {}

    void Wear(BoardPanel& bp);
    virtual void ScoreSplash(BoardPanel&) {}

private:
    unsigned m_Traits;
};

// A kind of panel that the level's fish can throw onto the board.
class FeedbackDefine {
public:
    // 0 for the throws of every level; otherwise the sea area whose boss throws it.
    virtual int IsSpawnSeaArea() const = 0;
    virtual void FeedbackHandler(AllEnum::FishFeedbackType fishFeedbackType, int num) = 0;

protected:
    ~FeedbackDefine() = default;
};

}  // namespace marlune
