/*
 * Checks a board that should be at rest and returns a sentence for each rule it finds broken. One
 * inspection walks the cells, testing each one's piece or emptiness, its panels and its runs, then
 * compares totals for the whole board. The current place is kept beside the findings, so it must
 * be set before the tests that report it. A board still in motion can be reported as broken, so
 * the play must have settled first.
 */
#include "playtest/BoardRules.h"

#include "board/BrizzGameManager.h"
#include "board/PieceTracker.h"
#include "board/types/PanelTypes.h"
#include "board/types/Portals.h"
#include "board/types/SubPanelTypes.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "pieces/GoalPieces.h"

namespace marlune {
namespace {

using enum BoardDirection;

// Compares x and y only, so a difference in depth does not count as being elsewhere.
bool StandsOn(const SceneObject& skin, const Board& cell) {
    return glm::distance(Vec2(skin.Position()), Vec2(cell.position)) < 0.01f;
}

// True when both cells hold plain pieces of one colour and the edge between them lets a match
// through. A missing neighbour gives false.
bool Matches(const Board* cell, BoardDirection way) {
    const Board* next = cell->NeighbourToward(way);
    const auto isPlain = [](const Board* each) {
        return each != nullptr && each->isFilled() && !each->pd()->isSpecial && each->panel.isMatchable();
    };
    return isPlain(cell) && isPlain(next) && cell->getSubPanelFrom(way)->isMatchable() &&
           cell->piece()->slotNum == next->piece()->slotNum;
}

// Read from the layers and edges themselves, so that the portals are never asked to move a piece.
template <class Portal>
std::optional<int> PanelChannel(const Board& cell) {
    // The layer's durability serves as the channel number, and the first layer of this portal type
    // decides.
    for (const auto& layer : cell.panel.pi) {
        if (layer->pnd.As<Portal>()) {
            return layer->durability;
        }
    }
    return std::nullopt;
}

template <class Portal>
std::optional<int> EdgeChannel(const SubBoardPanel& edge) {
    return dynamic_cast<Portal*>(edge.spnd()) ? std::optional(edge.durability) : std::nullopt;
}

// The first cell on the board, by column and then by row, that leads into the channel.
const Board* EntryInto(const BrizzGameManager& manager, int channel, bool byEdge) {
    for (const Board* cell : manager.board) {
        const std::optional<int> entry =
            byEdge ? EdgeChannel<PortalASubPanel>(*cell->subPanelBottom()) : PanelChannel<PortalA>(*cell);
        if (entry == channel) {
            return cell;
        }
    }
    return nullptr;
}

class Inspection {
public:
    explicit Inspection(const BrizzGameManager& manager) : m_Manager(manager) {}

    std::vector<std::string> Run() {
        std::ptrdiff_t pieces = 0;
        for (const Board* cell : m_Manager.board) {
            m_Place = fmt::format("cell {} {}", cell->arrayRef.x, cell->arrayRef.y);
            CheckCell(*cell);
            pieces += cell->isFilled() ? 1 : 0;
        }
        m_Place = "the board";
        // A piece object left behind, or one missing, makes the count of trackers differ from the
        // filled cells.
        Expect(std::ssize(World::FindComponents<PieceTracker>()) == pieces, "it shows other pieces than it holds");
        Expect(m_Manager.currentCombo == 0 && !m_Manager.IsPlayerMoved, "its last move has not ended");
        Expect(m_Manager.CountRoutines("suggestPiece") <= 1, "it runs several hints");
        // A hint may account for one running tween. The sum runs over the whole board, so two
        // tweens fail whether on one piece or two.
        int nudges = 0;
        for (const Board* cell : m_Manager.board) {
            nudges += cell->isFilled() ? Tween::CountOf(*cell->piece()->thisPiece) : 0;
        }
        Expect(nudges <= 1, "it nudges several pieces, or a piece still moves");
        return m_Broken;
    }

private:
    // Notes a failure and goes on, so one run can report several broken rules.
    void Expect(bool holds, std::string_view otherwise) {
        if (!holds) {
            m_Broken.push_back(fmt::format("{}: {}", m_Place, otherwise));
        }
    }

    void CheckCell(const Board& cell) {
        Expect(!cell.ignoreNotifyOnce, "it would ignore its next change");
        Expect(!cell.isFalling && !cell.isBeingDelayed && !cell.isActive, "it is still busy");
        Expect(!cell.panel.pi.empty(), "it has no panel");
        if (cell.isFilled()) {
            CheckPiece(cell);
        } else {
            CheckEmpty(cell);
        }
        CheckLayersAndRuns(cell);
    }

    void CheckEmpty(const Board& cell) {
        if (cell.pnd()->Has(PanelDefinition::kGravity)) {
            const BoardDirection upstream = Opposite(m_Manager.FallDirection());
            const Board* source = cell.boardEnumToReference(upstream);
            const SubBoardPanel& edge = *cell.getSubPanelFrom(upstream);
            // A bare edge or one marked for gravity lets pieces through. Behind such an edge, the
            // cell upstream must exist and hold its piece back; with no cell upstream, an empty
            // cell is reported.
            const bool isOpenEdge = edge.spnd() == nullptr || edge.spnd()->Has(SubPanelDefinition::kGravity);
            Expect(!isOpenEdge || (source != nullptr && !source->allowGravity()),
                   "it is empty, though a piece could fall in");
        }
        const std::optional<int> byPanel = PanelChannel<PortalB>(cell);
        const std::optional<int> byEdge = EdgeChannel<PortalBSubPanel>(*cell.subPanelTop());
        // A panel exit pairs with a panel entry, and an exit on a top edge with an entry on a
        // bottom edge. The exit may stay empty if no entry is found, if the entry is empty, or,
        // for edges, if the cell cannot be filled.
        for (const auto& [channel, isEdge] : {std::pair{byPanel, false}, {byEdge, true}}) {
            const Board* entry = channel ? EntryInto(m_Manager, *channel, isEdge) : nullptr;
            Expect(entry == nullptr || !entry->isFilled() || (isEdge && !cell.panel.isFillable()),
                   "it is an empty portal exit, though its entry holds a piece");
        }
    }

    void CheckLayersAndRuns(const Board& cell) {
        // Two matching steps in one direction make three alike. The first test must come first,
        // since it proves that the neighbour exists before the second reads it. Opposite
        // directions need no pass, as such a run is found from its other end.
        for (const BoardDirection way : {Top, Right, TopLeft, TopRight}) {
            Expect(!Matches(&cell, way) || !Matches(cell.NeighbourToward(way), way), "a run was left");
        }
        for (const auto& layer : cell.panel.pi) {
            Expect(!layer->pnd->Has(PanelDefinition::kWears) || layer->durability >= 1, "a worn-out panel was left");
            Expect(!layer->Skin() || StandsOn(*layer->Skin(), cell), "a panel is drawn elsewhere");
        }
    }

    // A hint that shows on a quiet board nudges its piece to and fro, up to a third of a cell toward the move.
    bool IsNudgedByHint(const Board& cell) const {
        const Board* toward = &cell == m_Manager.pickedSuggestion && m_Manager.suggestionDir != Null
                                  ? cell.boardEnumToReference(m_Manager.suggestionDir)
                                  : nullptr;
        if (toward == nullptr) {
            return false;
        }
        // Splits the drawn offset into a part along the way to the suggested cell and a part
        // beside it. For a size of 90, along may run from 0 to 30.01, and the rest must stay below
        // 0.01.
        const Vec2 way = glm::normalize(Vec2(toward->position) - Vec2(cell.position));
        const Vec2 offset = Vec2(cell.PieceSkin()->Position()) - Vec2(cell.position);
        const float along = glm::dot(offset, way);
        return along >= 0 && along <= m_Manager.size / 3 + 0.01f && glm::distance(offset, along * way) < 0.01f;
    }

    void CheckPiece(const Board& cell) {
        const GamePiece& piece = *cell.piece();
        Expect(!piece.markedForDestroy && !piece.justCreated && piece.IsTouchable(), "its piece is still held");
        Expect(piece.master.Get() == &cell && Approximately(piece.position, cell.position) &&
                   piece.thisPiece->Require<PieceTracker>().arrayRef == cell.arrayRef,
               "its piece belongs elsewhere");
        Expect(StandsOn(*piece.thisPiece, cell) || IsNudgedByHint(cell), "its piece is drawn elsewhere");
        // Colours count from 0: with 5 in play, 4 passes and 5 fails.
        Expect(piece.slotNum < m_Manager.NumOfActiveType, "its colour is not in play");
        Expect(cell.pnd()->hasStartingPiece && !cell.panel.pi.front()->pnd.As<EmptyPanel>(), "it can hold no piece");
        Expect(!IsExactly<FodderPiece>(cell.pd()) || !IsExactly<FodderExitSubPanel>(cell.subPanelBottom()->spnd()),
               "fodder rests on its exit");
    }

    const BrizzGameManager& m_Manager;
    std::string m_Place;
    std::vector<std::string> m_Broken;
};

}  // namespace

std::vector<std::string> BrokenBoardRules() {
    return Inspection(*QuorlUtils::cgm).Run();
}

}  // namespace marlune
