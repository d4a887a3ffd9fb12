/*
 * Links portal entries to exits and moves pieces and travelling layers between them. Whole-cell
 * portals and edge portals both use PortalPairs, and both use durability as the channel number
 * that joins the two ends. Creating either end makes the exit kind rebuild its pairs. After that
 * the exits pull: PortalB does it when asked about gravity, PortalBSubPanel on a board check, and
 * both hand the actual move to Transfer.
 */
#include "board/types/Portals.h"

#include "board/BrizzGameManager.h"
#include "board/PanelTracker.h"

namespace marlune {
namespace {

constexpr float kSpinDegrees = 359;
constexpr float kSpinSeconds = 3;

void Spin(const BoardPanel& bp) {
    if (const Ref<SceneObject> skin = bp.backPanel()) {
        Tween::Spin(*skin, -kForward, kSpinDegrees, kSpinSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    }
}

// At any depth, so that a bubble which is passing over a portal does not change its channel.
template <class Portal>
std::optional<int> PanelChannel(const Board& cell) {
    for (const std::shared_ptr<PanelInfo>& layer : cell.panel.pi) {
        if (layer->pnd.As<Portal>()) {
            return layer->durability;
        }
    }
    return std::nullopt;
}

std::optional<int> EntryEdgeChannel(const Board& cell) {
    const SubBoardPanel& edge = *cell.subPanelBottom();
    // An edge without a definition also fails the cast, and so counts as having no channel.
    return dynamic_cast<PortalASubPanel*>(edge.spnd()) ? std::optional(edge.durability) : std::nullopt;
}

void JumpTo(SceneObject& skin, const Board& cell) {
    // A movement tween still running would drag the skin away from its new place. The z value is
    // kept so that the drawing depth does not change.
    Tween::KillAllOf(skin);
    skin.SetPosition({cell.position.x, cell.position.y, skin.Position().z});
}

}  // namespace

void PortalPairs::Pair(Board& exit, int channel, ChannelOf entryChannel) {
    for (Board* cell : exit.gm.board) {
        // A cell without an entry yields an empty optional, which equals no channel. boardA and
        // boardB grow together, so the same index in both describes one pair. If two entries share
        // the channel, both are stored, but EntryOf returns the first.
        if (entryChannel(*cell) == channel) {
            boardA.push_back(cell);
            boardB.push_back(&exit);
        }
    }
}

Board* PortalPairs::EntryOf(const Board& exit) const {
    const auto found = std::ranges::find(boardB, &exit);
    return found == boardB.end() ? nullptr : boardA[found - boardB.begin()];
}

void PortalPairs::Transfer(Board& entry, Board& exit) {
    // The exit must be empty and the entry at rest, with something to send: a piece, or a panel
    // that travels by gravity even without one.
    if (exit.isFilled() || entry.isFalling || !(entry.isFilled() || entry.pnd()->TravelsByGravity())) {
        return;
    }
    if (entry.isFilled()) {
        exit.TakePieceFrom(entry);
        // From here on exit.piece() is the piece just taken over. Its position, tracker and skin
        // must all move to the exit, or they would still refer to the entry.
        exit.piece()->position = exit.position;
        exit.piece()->PointTrackerAtCell();
        JumpTo(*exit.PieceSkin(), exit);
    }
    entry.panel.HandTravellingLayersTo(exit.panel);
    for (const PanelInfo* layer : exit.panel.TravellingLayers()) {
        if (const Ref<SceneObject> skin = layer->Skin()) {
            skin->GetOrAddComponent<PanelTracker>().arrayRef = exit.arrayRef;
            JumpTo(*skin, exit);
        }
    }
    // The arrivals have jumped and do not slide. Left on, the flag would also stop this cell from
    // serving as an entry.
    exit.isFalling = false;
}

void PortalA::onPanelCreate(BoardPanel& bp) {
    Spin(bp);
    // Entries and exits may be created in either order, so an entry also triggers the pairing.
    bp.master->gm.PanelType<PortalB>().syncPortals();
}

void PortalB::onPanelCreate(BoardPanel& bp) {
    Spin(bp);
    // Creating the panel again must not list the same exit twice.
    if (std::ranges::count(portalB, &bp) == 0) {
        portalB.push_back(&bp);
    }
    syncPortals();
}

void PortalB::syncPortals() {
    // Starting from nothing lets this run after each new portal without piling up duplicate pairs.
    m_Pairs = {};
    for (const BoardPanel* exit : portalB) {
        // The channel is read again from the cell, so a listed exit that no longer has a PortalB
        // layer drops out.
        if (const std::optional<int> channel = PanelChannel<PortalB>(*exit->master)) {
            m_Pairs.Pair(*exit->master, *channel, PanelChannel<PortalA>);
        }
    }
}

bool PortalB::isContainPortalA(const Board& bd) {
    return PanelChannel<PortalA>(bd).has_value();
}

bool PortalB::allowsGravity(BoardPanel& bp) {
    // The pairs may be older than the board, so the entry is checked for its portal layer again
    // before anything moves.
    if (Board* entry = m_Pairs.EntryOf(*bp.master); entry != nullptr && isContainPortalA(*entry)) {
        PortalPairs::Transfer(*entry, *bp.master);
    }
    // Any transfer is already done at this point. Answering false keeps ordinary gravity from
    // dropping pieces into the exit as well.
    return false;
}

void PortalASubPanel::onPanelCreate(SubBoardPanel&) {
    QuorlUtils::cgm->EdgeType<PortalBSubPanel>().SyncPortals();
}

void PortalBSubPanel::onPanelCreate(SubBoardPanel& sbp) {
    portalB.push_back(&sbp);
    SyncPortals();
}

void PortalBSubPanel::SyncPortals() {
    m_Pairs = {};
    for (const SubBoardPanel* exit : portalB) {
        if (exit->masters[0] != nullptr) {
            m_Pairs.Pair(*exit->masters[0], exit->durability, EntryEdgeChannel);
        }
    }
}

void PortalBSubPanel::onBoardCheck(SubBoardPanel& sbp) {
    Board* exit = sbp.masters[0];
    Board* entry = exit != nullptr ? m_Pairs.EntryOf(*exit) : nullptr;
    // Unlike a whole-cell portal, an edge can border a cell with any panel, so that panel has to
    // accept a piece; one without kFillable, such as a rock, does not.
    if (entry != nullptr && EntryEdgeChannel(*entry) && exit->panel.isFillable()) {
        PortalPairs::Transfer(*entry, *exit);
    }
}

}  // namespace marlune
