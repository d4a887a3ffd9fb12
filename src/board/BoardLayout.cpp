#include "board/BoardLayout.h"

#include <stdexcept>

#include "board/BrizzGameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "pieces/NormalPiece.h"

namespace marlune {
namespace {

constexpr int kMostColours = 6;
constexpr int kMostExaminations = 10000;

// The ways in which a run leads from its lowest or leftmost cell.
constexpr std::array kRunDirections{BoardDirection::Top, BoardDirection::Right, BoardDirection::TopLeft,
                                    BoardDirection::TopRight};

bool NamesTypes(std::span<const int> indices, std::size_t count, std::size_t typeCount) {
    const auto isType = [typeCount](int index) { return index >= 0 && static_cast<std::size_t>(index) < typeCount; };
    return indices.size() >= count && std::ranges::all_of(indices.first(count), isType);
}

bool HasSoundPanels(const LevelLayoutInfo& layout, std::size_t cell, std::size_t typeCount) {
    if (cell >= layout.multiPanelArray.size()) {
        return false;
    }
    const MultiPanelArray& stack = layout.multiPanelArray[cell];
    if (const std::size_t layers = stack.panelArray.size(); layers > 0) {
        return NamesTypes(stack.panelArray, layers, typeCount) && stack.pStrength.size() >= layers;
    }
    return cell < layout.PanelArray.size() && cell < layout.PStrength.size() &&
           NamesTypes({&layout.PanelArray[cell], 1}, 1, typeCount);
}

}  // namespace

BoardLayout::BoardLayout(BrizzGameManager& cgm)
    : gm(cgm), panelScripts(cgm.panelTypes), pieceScripts(cgm.pieceTypes), subPanelScripts(cgm.subPanelTypes) {}

std::optional<std::string> BoardLayout::FindFault(const LevelLayoutInfo& layout) const {
    if (layout.BoardWidth < 1 || layout.BoardHeight < 1) {
        return "the board has no cells";
    }
    if (layout.NumOfActiveType < 1 || layout.NumOfActiveType > kMostColours) {
        return "the number of colours is not from 1 to 6";
    }
    const std::size_t width = layout.BoardWidth;
    const std::size_t height = layout.BoardHeight;
    const std::size_t cells = width * height;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        if (!HasSoundPanels(layout, cell, panelScripts.size())) {
            return "a panel is missing or of no known type";
        }
    }
    if (!NamesTypes(layout.PieceArray, cells, pieceScripts.size())) {
        return "a piece is missing or of no known type";
    }
    if (layout.ColorArray.size() < cells || layout.ColorWeight.size() < cells) {
        return "a colour is missing";
    }
    const std::size_t edges = (width + 1) * (height + 1);
    const auto areEdges = [&](const Array<int>& types, const Array<int>& strengths) {
        return NamesTypes(types, edges, subPanelScripts.size()) && strengths.size() >= edges;
    };
    if (!areEdges(layout.subPanelTBArray, layout.spTBStrength) ||
        !areEdges(layout.subPanelLRArray, layout.spLRStrength) ||
        (gm.IsHexagon() && !areEdges(layout.subPanelLRAltArray, layout.spLRAltStrength))) {
        return "an edge is missing or of no known type";
    }
    return std::nullopt;
}

void BoardLayout::ReadBoardLayoutParms(std::shared_ptr<LevelLayoutInfo> layout) {
    boardWidth = layout->BoardWidth;
    boardHeight = layout->BoardHeight;
    m_Record = std::move(layout);
}

LevelLayoutInfo& BoardLayout::Record() const {
    if (!m_Record) {
        throw std::logic_error("The board layout has no record yet");
    }
    return *m_Record;
}

Board& BoardLayout::CellAt(int position) const {
    return gm.board(position % boardWidth, boardHeight - 1 - position / boardWidth);
}

void BoardLayout::setupGamePanels() {
    if (randomOnStart) {
        randomize();
    }
    for (int position = 0; position < boardWidth * boardHeight; ++position) {
        BoardPanel& panel = CellAt(position).panel;
        const MultiPanelArray& stack = multiPanelArray().at(position);
        if (stack.panelArray.empty()) {
            panel.setType(*panelScripts.at(panelArray().at(position)), pStrength().at(position));
        }
        for (std::size_t layer = 0; layer < stack.panelArray.size(); ++layer) {
            panel.addType(panelScripts.at(stack.panelArray[layer]).Get(), stack.pStrength.at(layer), false, false);
        }
    }
    setupGameSubPanels();
}

void BoardLayout::setupGameSubPanels() {
    for (int position = (boardWidth + 1) * (boardHeight + 1) - 1; position >= 0; --position) {
        const auto apply = [&](SubBoardPanel& edge, const std::vector<int>& types, const std::vector<int>& strengths) {
            edge.setType(subPanelScripts.at(types.at(position)).Get(), strengths.at(position));
        };
        const int x = position % (boardWidth + 1);
        const int y = position / (boardWidth + 1);
        apply(gm.subPanelV(x, y), subPanelTBArray(), spTBStrength());
        apply(gm.subPanelH(x, y), subPanelLRArray(), spLRStrength());
        if (gm.IsHexagon()) {
            apply(gm.subPanelH(x, y, 1), subPanelLRAltArray(), spLRAltStrength());
        }
    }
}

void BoardLayout::setupGamePieces() {
    // Cells of one colour group share a colour, but not the same one in every play.
    const std::int64_t colourOffset = Random::Range(0, BrizzGameManager::kColourSlots);
    isManual.clear();
    for (int position = 0; position < boardWidth * boardHeight; ++position) {
        Board& cell = CellAt(position);
        if (pieceArray().at(position) != 0) {
            cell.setSpecialPiece(*pieceScripts.at(pieceArray()[position]));
        }
        if (!cell.isFilled() || cell.pd()->isSpecial) {
            continue;
        }
        if (colorArray().at(position) != 0) {
            cell.piece()->slotNum = std::abs(colorArray()[position] + colourOffset) % gm.NumOfActiveType;
            isManual.push_back(&cell);
        } else if (colorWeight().at(position).useWeights) {
            PickWeightedColour(cell, colorWeight()[position].weights);
            isManual.push_back(&cell);
        }
    }
    postPrestartMatch();
}

void BoardLayout::PickWeightedColour(Board& cell, const std::vector<int>& weights) {
    const int totalWeight = NormalPiece::TotalWeight(weights, gm.NumOfActiveType);
    int& slot = cell.piece()->slotNum;
    slot = NormalPiece::DrawByWeight(weights, gm.NumOfActiveType, totalWeight).value_or(slot);
}

void BoardLayout::postPrestartMatch() {
    if (!gm.eliminatePreStartMatch || gm.NumOfActiveType <= 1) {
        return;
    }
    const BoardList& cells = gm.board.All();
    std::size_t next = 0;
    for (int examinations = 1; next < cells.size(); ++examinations) {
        next = findPrematches(*cells[next]) ? 0 : next + 1;
        if (examinations >= kMostExaminations) {
            Console::Error("failed to eliminate pre-start match...");
            return;
        }
    }
}

bool BoardLayout::findPrematches(Board& origin) {
    if (!origin.canBeMatched()) {
        return false;
    }
    for (const BoardDirection direction : kRunDirections) {
        BoardList run;
        origin.CollectRun(direction, origin.piece()->slotNum, run);
        if (run.size() < 2) {
            continue;
        }
        for (Board* candidate : {run[1], run[0], &origin}) {
            if (candidate->pnd()->hasStartingPiece && std::ranges::count(isManual, candidate) == 0) {
                candidate->piece()->slotNum = gm.ranType();
                break;
            }
        }
        return true;
    }
    return false;
}

}  // namespace marlune
