/*
 * Checks a level's layout record against the types that the game knows, then copies its entries
 * onto the live cells and edges. The record has to be bound first, because the cell arithmetic and
 * the array accessors depend on it. Setting up the panels goes on to the edges, and setting up the
 * pieces ends with a pass that recolours ready-made runs. That pass spares the cells whose colour
 * came from the record, which the piece setup lists for it.
 */
#include "board/BoardLayout.h"

#include <stdexcept>
#include <utility>

#include "board/BrizzGameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "pieces/NormalPiece.h"

namespace marlune {
namespace {

// Bounds the scan in postPrestartMatch, which returns to the first cell after each run it finds
// and could go on for as long as new colours form new runs.
constexpr int kMostExaminations = 10000;

// The ways in which a run leads from its lowest or leftmost cell.
constexpr std::array kRunDirections{BoardDirection::Top, BoardDirection::Right, BoardDirection::TopLeft,
                                    BoardDirection::TopRight};

bool NamesTypes(std::span<const int> indices, std::size_t count, std::size_t typeCount) {
    return std::ranges::all_of(indices.first(count),
                               [typeCount](int index) { return std::cmp_less(index, typeCount); });
}

// Of a record that has no fault of its own.
bool HasKnownPanels(const LevelLayoutInfo& layout, std::size_t cell, std::size_t typeCount) {
    // A cell with a stack is judged by the stack alone, because setupGamePanels ignores the single
    // panel entry there.
    const std::vector<int>& stack = layout.multiPanelArray[cell].panelArray;
    return stack.empty() ? NamesTypes({&layout.PanelArray[cell], 1}, 1, typeCount)
                         : NamesTypes(stack, stack.size(), typeCount);
}

}  // namespace

BoardLayout::BoardLayout(BrizzGameManager& cgm)
    : gm(cgm), panelScripts(cgm.panelTypes), pieceScripts(cgm.pieceTypes), subPanelScripts(cgm.subPanelTypes) {}

std::optional<std::string> BoardLayout::FindFault(const LevelLayoutInfo& layout) const {
    // The record's own check comes first, since the later ones index its arrays by the board's
    // size.
    if (std::optional<std::string> fault = layout.FindFault()) {
        return fault;
    }
    if (gm.boardType != BoardType::Square && !gm.IsHexagon()) {
        return "the board is of no known type";
    }
    const std::size_t cells = static_cast<std::size_t>(layout.BoardWidth) * layout.BoardHeight;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        if (!HasKnownPanels(layout, cell, panelScripts.size())) {
            return "a panel is of no known type";
        }
    }
    if (!NamesTypes(layout.PieceArray, cells, pieceScripts.size())) {
        return "a piece is of no known type";
    }
    // Edges lie on a grid with one more column and row than the cells, so 9 by 9 cells need 100
    // entries. On a hexagon board the length of the alternative array is checked before NamesTypes
    // takes that many entries from it.
    const std::size_t edges = static_cast<std::size_t>(layout.BoardWidth + 1) * (layout.BoardHeight + 1);
    if (gm.IsHexagon() && layout.subPanelLRAltArray.size() < edges) {
        return "an edge of the hexagon board is missing";
    }
    const std::size_t edgeTypes = subPanelScripts.size();
    if (!NamesTypes(layout.subPanelTBArray, edges, edgeTypes) ||
        !NamesTypes(layout.subPanelLRArray, edges, edgeTypes) ||
        (gm.IsHexagon() && !NamesTypes(layout.subPanelLRAltArray, edges, edgeTypes))) {
        return "an edge is of no known type";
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
    // Cell arrays run from the top row down while y grows upward, so the row is flipped. With 9 by
    // 9 cells, position 10 gives x = 1 and y = 9 - 1 - 1 = 7.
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
        // Both flags are false, so that two layers of one type stay apart and the record's order
        // is kept, with its first entry lowest.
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
        // Edge rows are not flipped as in CellAt. With a width of 9, position 10 is x = 0, y = 1.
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
    // Cells left over from an earlier setup would be exempt from recolouring.
    isManual.clear();
    for (int position = 0; position < boardWidth * boardHeight; ++position) {
        Board& cell = CellAt(position);
        if (pieceArray().at(position) != 0) {
            cell.setSpecialPiece(*pieceScripts.at(pieceArray()[position]));
        }
        if (!cell.isFilled() || cell.pd()->isSpecial) {
            continue;
        }
        // A fixed colour takes precedence over weights. With an offset of 5 and 6 active types,
        // entry 2 becomes 7 % 6 = 1 in every cell that has it.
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
    // With a single colour, recolouring could not break a run.
    if (!gm.eliminatePreStartMatch || gm.NumOfActiveType <= 1) {
        return;
    }
    const BoardList& cells = gm.board.All();
    std::size_t next = 0;
    for (int examinations = 1; next < cells.size(); ++examinations) {
        // A new colour can complete a run that starts at a cell already passed, so the scan begins
        // again.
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
        // The run leaves out the origin, so two collected cells make three in a line.
        if (run.size() < 2) {
            continue;
        }
        // The farthest of the three cells is tried first and the origin last. One change is
        // enough, as the caller scans again.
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
