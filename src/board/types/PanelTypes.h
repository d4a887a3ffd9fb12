// The kinds of panel, but for the portals. Their skins, scores and switches are in "EditorPrefabs/PanelsManager".
#pragma once

#include "board/types/PanelDefinition.h"

namespace marlune {

// The plain floor.
class BasicPanel : public PanelDefinition {
public:
    BasicPanel() : PanelDefinition(kOpenFloor) {}
};

// A hole in the board. Pieces drop through it while a cell beyond it waits for one.
class EmptyPanel : public PanelDefinition {
public:
    EmptyPanel() : PanelDefinition(kStealable) {}
    bool allowsGravity(BoardPanel& bp) override;
};

class WeedsHeapPanel : public PanelDefinition {
public:
    WeedsHeapPanel() : PanelDefinition(kOpenFloor | kWears | kBreaksVisibly) {}
    bool HasOwnBackSkins() const override { return true; }
};

class ShadedPanel : public PanelDefinition {
public:
    ShadedPanel() : PanelDefinition(kOpenFloor | kWears) {}
};

class LockedPanel : public PanelDefinition {
public:
    LockedPanel() : PanelDefinition((kOpenFloor & ~kSwitchable) | kWears) {}
};

class InkPanel : public PanelDefinition {
public:
    InkPanel() : PanelDefinition(kDestructible | kFillable | kSolid | kWears | kSplashWears | kSplashCounts) {}
};

class LemnaMinorPanel : public PanelDefinition {
public:
    LemnaMinorPanel() : PanelDefinition(kSwitchable | kStealable | kFillable | kWears | kSplashWears | kSplashCounts) {}
};

class RockPanel : public PanelDefinition {
public:
    RockPanel() : PanelDefinition(kSolid | kWears | kSplashWears) {}
};

class FrostPanel : public PanelDefinition {
public:
    FrostPanel() : PanelDefinition(kFillable | kSolid | kWears | kSplashWears) {}
};

// The starting point for a new kind. It loses two points to a hit.
class APanelTemplate : public PanelDefinition {
public:
    APanelTemplate() : PanelDefinition(kOpenFloor | kWears) {}
    bool gotHit(BoardPanel& bp) override;
};

// What the four kinds that a fish throws have in common.
class ThrownPanel : public PanelDefinition, public FeedbackDefine {
public:
    int IsSpawnSeaArea() const override { return m_Throw.seaArea; }
    void FeedbackHandler(AllEnum::FishFeedbackType fishFeedbackType, int num) override;

protected:
    struct Throw {
        int seaArea = 0;
        int strength = 1;
        bool removesPiece = false;
    };

    ThrownPanel(unsigned traits, Throw how) : PanelDefinition(traits), m_Throw(how) {}

private:
    Throw m_Throw;
};

class BubblePanel : public ThrownPanel {
public:
    BubblePanel()
        : ThrownPanel(kGravity | kMatchable | kDestructible | kStealable | kWears | kSplashWears | kSplashCounts,
                      {.seaArea = 0}) {}
};

class IceLayerPanel : public ThrownPanel {
public:
    IceLayerPanel()
        : ThrownPanel(kGravity | kMatchable | kDestructible | kStealable | kWears | kBreaksVisibly, {.seaArea = 2}) {}
};

class SeaGarbagePanel : public ThrownPanel {
public:
    SeaGarbagePanel()
        : ThrownPanel(kSolid | kWears | kSplashWears | kSplashCounts | kBreaksVisibly,
                      {.seaArea = 1, .removesPiece = true}) {}

protected:
    void ScoreSplash(BoardPanel& bp) override;
};

// Crumbles by itself, by one point for each move of the player.
class StonePanel : public ThrownPanel {
public:
    StonePanel() : ThrownPanel(kSolid | kWears, {.seaArea = 0, .strength = 3}) {}

    void onPlayerMove(BoardPanel&) override { isStartEffect = true; }
    void onBoardStabilize(BoardPanel& bp, bool isPlayerMoved) override;
    void FeedbackHandler(AllEnum::FishFeedbackType fishFeedbackType, int num) override;
    bool HasOwnBackSkins() const override { return true; }

private:
    // Off from a throw until the next move, so the move that provoked the throw does not count. All stones share it.
    bool isStartEffect = false;
};

}  // namespace marlune
