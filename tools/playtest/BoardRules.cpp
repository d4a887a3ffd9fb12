#include "playtest/BoardRules.h"

#include "board/BrizzGameManager.h"
#include "board/PieceTracker.h"
#include "board/types/PanelTypes.h"
#include "board/types/SubPanelTypes.h"
#include "engine/scene/World.h"
#include "pieces/GoalPieces.h"

namespace marlune {
namespace {

using enum BoardDirection;

bool StandsOn(const SceneObject& skin, const Board& cell) {
    return glm::distance(Vec2(skin.Position()), Vec2(cell.position)) < 0.01f;
}

bool Matches(const Board* cell, BoardDirection way) {
    const Board* next = cell->NeighbourToward(way);
    const auto isPlain = [](const Board* each) {
        return each != nullptr && each->isFilled() && !each->pd()->isSpecial && each->panel.isMatchable();
    };
    return isPlain(cell) && isPlain(next) && cell->getSubPanelFrom(way)->isMatchable() &&
           cell->piece()->slotNum == next->piece()->slotNum;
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
        Expect(std::ssize(World::FindComponents<PieceTracker>()) == pieces, "it shows other pieces than it holds");
        Expect(m_Manager.currentCombo == 0 && !m_Manager.IsPlayerMoved, "its last move has not ended");
        Expect(m_Manager.CountRoutines("suggestPiece") <= 1, "it runs several hints");
        return m_Broken;
    }

private:
    void Expect(bool holds, std::string_view otherwise) {
        if (!holds) {
            m_Broken.push_back(fmt::format("{}: {}", m_Place, otherwise));
        }
    }

    void CheckCell(const Board& cell) {
        Expect(!cell.ignoreNotifyOnce, "it would ignore its next change");
        if (cell.isFilled()) {
            CheckPiece(cell);
        } else if (cell.pnd()->Has(PanelDefinition::kGravity)) {
            const BoardDirection upstream = Opposite(m_Manager.FallDirection());
            const Board* source = cell.boardEnumToReference(upstream);
            Expect(!cell.getSubPanelFrom(upstream)->allowsGravity() || (source != nullptr && !source->allowGravity()),
                   "it is empty, though a piece could fall in");
        }
        for (const BoardDirection way : {Top, Right, TopLeft, TopRight}) {
            Expect(!Matches(&cell, way) || !Matches(cell.NeighbourToward(way), way), "a run was left");
        }
        for (const auto& layer : cell.panel.pi) {
            Expect(!layer->pnd->Has(PanelDefinition::kWears) || layer->durability >= 1, "a worn-out panel was left");
            Expect(!layer->Skin() || StandsOn(*layer->Skin(), cell), "a panel is drawn elsewhere");
        }
    }

    void CheckPiece(const Board& cell) {
        const GamePiece& piece = *cell.piece();
        Expect(!piece.markedForDestroy && !piece.justCreated && piece.IsTouchable(), "its piece is still held");
        Expect(piece.master.Get() == &cell && Approximately(piece.position, cell.position) &&
                   piece.thisPiece->Require<PieceTracker>().arrayRef == cell.arrayRef,
               "its piece belongs elsewhere");
        Expect(StandsOn(*piece.thisPiece, cell), "its piece is drawn elsewhere");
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
