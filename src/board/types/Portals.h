// Portals carry pieces from an entry (A) to an exit (B) whose durability, the channel, is the same. They come as panels
// and as edges: an entry edge lies under its cell, and an exit edge on top of its cell.
#pragma once

#include <optional>

#include "board/types/PanelDefinition.h"
#include "board/types/SubPanelDefinition.h"

namespace marlune {

// Which cell feeds which. An exit with several entries is fed by the first, counting by column and then by row.
class PortalPairs {
public:
    using ChannelOf = std::optional<int> (*)(const Board& cell);

    void Pair(Board& exit, int channel, ChannelOf entryChannel);
    Board* EntryOf(const Board& exit) const;
    // Moves the entry's piece and travelling layers to an empty exit.
    static void Transfer(Board& entry, Board& exit);

private:
    BoardList boardA;
    BoardList boardB;
};

class PortalA : public PanelDefinition {
public:
    PortalA() : PanelDefinition(kGravity | kMatchable | kSwitchable | kDestructible | kSolid) {}
    void onPanelCreate(BoardPanel& bp) override;
};

class PortalB : public PanelDefinition {
public:
    PortalB() : PanelDefinition(kMatchable | kSwitchable | kDestructible | kStealable) {}

    void onPanelCreate(BoardPanel& bp) override;
    // Always false, but being asked is what makes it fetch a piece.
    bool allowsGravity(BoardPanel& bp) override;
    void syncPortals();
    static bool isContainPortalA(const Board& bd);

private:
    std::vector<BoardPanel*> portalB;
    PortalPairs m_Pairs;
};

class PortalASubPanel : public SubPanelDefinition {
public:
    PortalASubPanel() : SubPanelDefinition(kMatchable | kSwitchable) {}
    void onPanelCreate(SubBoardPanel& sbp) override;
};

class PortalBSubPanel : public SubPanelDefinition {
public:
    PortalBSubPanel() : SubPanelDefinition(kMatchable | kSwitchable) {}

    void onPanelCreate(SubBoardPanel& sbp) override;
    void onBoardCheck(SubBoardPanel& sbp) override;
    void SyncPortals();

private:
    std::vector<SubBoardPanel*> portalB;
    PortalPairs m_Pairs;
};

}  // namespace marlune
